#pragma once

#include <chrono>
#include <stdexcept>

namespace vex {

using Day = std::chrono::sys_days;

/// An OLE Automation date: whole days since 30 December 1899, and the time of day as the fraction.
/// Before that day the number is negative, but the fraction still counts forward from midnight.
class Date {
public:
    constexpr Date() = default;
    constexpr explicit Date(double serial) : serial_{serial} {}
    constexpr Date(Day day, std::chrono::seconds time = {}) {
        const double days = static_cast<double>((day - epoch).count());
        const double fraction = static_cast<double>(time.count()) / secondsPerDay;
        serial_ = days < 0 ? days - fraction : days + fraction;
    }
    constexpr static Date timeOnly(std::chrono::seconds time) { return {epoch, time}; }

    constexpr double serial() const { return serial_; }

    /// Whether it lies in the years 100 to 9999. NaN does not.
    constexpr bool isValid() const { return serial_ > -657435 && serial_ < 2958466; }
    /// False for a bare time of day.
    constexpr bool hasDay() const { return serial_ <= -1 || serial_ >= 1; }

    constexpr Day day() const {
        if (!isValid())
            throw std::out_of_range{"date"};
        return epoch + std::chrono::days{static_cast<int>(serial_)};
    }
    constexpr std::chrono::year_month_day civil() const { return day(); }
    constexpr int year() const { return static_cast<int>(civil().year()); }
    constexpr int month() const { return static_cast<int>(static_cast<unsigned>(civil().month())); }
    constexpr int dayOfMonth() const { return static_cast<int>(static_cast<unsigned>(civil().day())); }

    constexpr std::chrono::seconds timeOfDay() const {
        const double fraction = serial_ - Date{day()}.serial_;
        return std::chrono::seconds{static_cast<int>((fraction < 0 ? -fraction : fraction) * secondsPerDay + 0.5)};
    }

    constexpr auto operator<=>(const Date&) const = default;

private:
    static constexpr Day epoch = std::chrono::year{1899} / 12 / 30;
    static constexpr double secondsPerDay = 86400;
    double serial_ = 0;
};

/// The macro language's construction of a date: month 13 is January of the next year, day 0 the last
/// of the month before, and the years 0 to 99 stand for 1930 to 2029.
constexpr Day dateSerial(int year, int month, int day) {
    using namespace std::chrono;
    if (year >= 0 && year < 100)
        year += year < 30 ? 2000 : 1900;
    const year_month shown = std::chrono::year{year} / January + months{month - 1};
    const Day result = Day{shown / 1} + days{day - 1};
    if (!Date{result}.isValid())
        throw std::out_of_range{"date"};
    return result;
}

/// The ISO 8601 week: a week belongs to the year of its Thursday.
constexpr int isoWeek(Day day) {
    using namespace std::chrono;
    const Day thursday = day - (weekday{day} - Monday) + days{3};
    const Day newYear = year_month_day{thursday}.year() / January / 1;
    return static_cast<int>((thursday - newYear).count() / 7) + 1;
}

} // namespace vex
