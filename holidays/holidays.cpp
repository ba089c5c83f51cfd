/*
 * Finds the holiday on a date by running through a table of rules. A rule matches a fixed month
 * and day, a distance in days from Easter Sunday, or a list of full dates, and may be limited to
 * some states. FeiertagName works out Easter once for the date's year and hands the distance to
 * each rule.
 */
#include "holidays/holidays.h"

#include <algorithm>
#include <array>
#include <span>
#include <variant>

namespace zelvano {
namespace {

using namespace std::chrono;

/// The anonymous Gregorian computation, with its customary letters.
constexpr vex::Day easterSunday(int y) {
    // For 2024, h is 4, l is 5 and m is 0, so n is 123. 123 / 31 gives month 3 and 123 % 31 + 1
    // gives day 31: 31 March.
    const int a = y % 19, b = y / 100, c = y % 100;
    const int d = b / 4, e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    return year{y} / (n / 31) / (n % 31 + 1);
}

using EveryYear = month_day;
using FromEaster = days;
using Listed = std::span<const year_month_day>;

struct Rule {
    std::wstring_view name;
    std::variant<EveryYear, FromEaster, Listed> when;
    // Seven is the longest list in the table; shorter ones leave empty texts at the end.
    std::array<std::wstring_view, 7> states{}; ///< None stands for all.

    constexpr bool fallsOn(year_month_day date, FromEaster offset) const {
        if (const auto* fixed = std::get_if<EveryYear>(&when))
            return *fixed == date.month() / date.day();
        if (const auto* moving = std::get_if<FromEaster>(&when))
            return *moving == offset;
        const Listed dates = std::get<Listed>(when);
        return std::ranges::find(dates, date) != dates.end();
    }

    constexpr bool holdsIn(std::wstring_view state) const {
        // An empty state must not be searched for, as it would match the unused places of a
        // shorter list.
        return states.front().empty() || (!state.empty() && std::ranges::find(states, state) != states.end());
    }
};

// A year outside 2024 to 2033 finds no day here.
constexpr year_month_day bussUndBettag[] = {
    2024y / 11 / 20, 2025y / 11 / 19, 2026y / 11 / 18, 2027y / 11 / 17, 2028y / 11 / 22,
    2029y / 11 / 21, 2030y / 11 / 20, 2031y / 11 / 19, 2032y / 11 / 17, 2033y / 11 / 16,
};

// Worksheets may rely on this table, so it stays as it is where the statutes differ (see the README).
// Where two rules fall on one day, the later gives the name.
constexpr Rule FeiertagsTabelle[] = {
    {L"Neujahr", January / 1},
    {L"Tag der Arbeit", May / 1},
    {L"Tag der deutschen Einheit", October / 3},
    {L"1. Weihnachtstag", December / 25},
    {L"2. Weihnachtstag", December / 26},
    {L"Karfreitag", FromEaster{-2}},
    {L"Ostermontag", FromEaster{1}},
    {L"Christi Himmelfahrt", FromEaster{39}},
    {L"Pfingstmontag", FromEaster{50}},
    {L"Heilige Drei Könige", January / 6, {L"BW", L"BY", L"ST"}},
    {L"Fronleichnam", FromEaster{60}, {L"BW", L"BY", L"HE", L"NW", L"RP", L"SL", L"TH"}},
    {L"Maria Himmelfahrt", August / 15, {L"SL", L"BY"}},
    {L"Reformationstag", October / 31, {L"BB", L"MV", L"SN", L"ST", L"TH"}},
    {L"Weltkindertag", September / 20, {L"TH"}},
    {L"Frauentag", March / 8, {L"BE", L"MV"}},
    {L"Allerheiligen", November / 1, {L"BW", L"BY", L"NW", L"RP", L"SL"}},
    {L"Buß- und Bettag", Listed{bussUndBettag}, {L"SN"}},
};

} // namespace

std::wstring_view FeiertagName(vex::Date date, std::wstring_view state) {
    const vex::Day day = date.day();
    if (date != vex::Date{day})
        return {};
    const year_month_day civil{day};
    // Negative before Easter: Good Friday, two days earlier, has -2.
    const FromEaster offset = day - easterSunday(static_cast<int>(civil.year()));
    std::wstring_view name;
    // The loop runs on after a match so that the later rule wins. 1 May 2008 was also 39 days
    // after Easter, 23 March, and is named Christi Himmelfahrt.
    for (const Rule& rule : FeiertagsTabelle)
        if (rule.fallsOn(civil, offset) && rule.holdsIn(state))
            name = rule.name;
    return name;
}

bool IstFeiertag(vex::Date date, std::wstring_view state) {
    return !FeiertagName(date, state).empty();
}

} // namespace zelvano
