/*
 * Asks the add-in for holidays through the fixture and compares the answers with days worked out
 * here. holidaysOf walks a whole year and maps each named day to its name, so that a missing
 * holiday and a surplus one fail the first test alike. The later tests compute moving days by rule
 * and probe the limits of the date and state arguments.
 */
#include "tests/support/fixture.h"

namespace test {
namespace {

class Holidays : public AddInTest {
protected:
    Variant name(Date date, const Variant& state) { return ask("FeiertagName", &date, state.raw()); }
    Variant isHoliday(Date date, const Variant& state) { return ask("IstFeiertag", &date, state.raw()); }

    /// By day; both functions must agree on each.
    std::map<vex::Day, std::wstring> holidaysOf(year y, const Variant& state) {
        std::map<vex::Day, std::wstring> found;
        for (vex::Day day = y / 1 / 1; day <= vex::Day{y / 12 / 31}; ++day) {
            const std::wstring text{name(day, state).text()};
            // EXPECT, since GoogleTest's ASSERT macros do not compile in a function that returns a
            // value. A true of 1 instead of VARIANT_TRUE, which is -1, fails.
            EXPECT_EQ(isHoliday(day, state).raw().boolVal, text.empty() ? VARIANT_FALSE : VARIANT_TRUE);
            if (!text.empty())
                found[day] = text;
        }
        return found;
    }
};

/// Gauss's rule with Lichtenberg's corrections: another road than the library's.
vex::Day easter(int y) {
    // Days count from 1 March, so 32 is 1 April. For 2024, a is 10, m 24 and s -13, which gives d
    // 4, fullMoon 25 and firstSunday 3. The next Sunday after 25 is 31 March. A full moon on a
    // Sunday moves Easter a week on.
    const int k = y / 100, a = y % 19;
    const int m = 15 + (3 * k + 3) / 4 - (8 * k + 13) / 25, s = 2 - (3 * k + 3) / 4;
    const int d = (19 * a + m) % 30, fullMoon = 21 + d - (d + a / 11) / 29;
    const int firstSunday = 7 - (y + y / 4 + s) % 7;
    return vex::Day{year{y} / March / 1} + days{fullMoon + 7 - (fullMoon - firstSunday) % 7 - 1};
}

TEST_F(Holidays, EachStateHasTheNationwideOnesAndItsOwn) {
    const struct {
        month_day day;
        const wchar_t* name;
        std::wstring_view states;
    } of2024[] = {
        {January / 1, L"Neujahr", L""},
        {January / 6, L"Heilige Drei Könige", L"BW BY ST"},
        {March / 8, L"Frauentag", L"BE MV"},
        {March / 29, L"Karfreitag", L""},
        {April / 1, L"Ostermontag", L""},
        {May / 1, L"Tag der Arbeit", L""},
        {May / 9, L"Christi Himmelfahrt", L""},
        {May / 20, L"Pfingstmontag", L""},
        {May / 30, L"Fronleichnam", L"BW BY HE NW RP SL TH"},
        {August / 15, L"Maria Himmelfahrt", L"SL BY"},
        {September / 20, L"Weltkindertag", L"TH"},
        {October / 3, L"Tag der deutschen Einheit", L""},
        {October / 31, L"Reformationstag", L"BB MV SN ST TH"},
        {November / 1, L"Allerheiligen", L"BW BY NW RP SL"},
        {November / 20, L"Buß- und Bettag", L"SN"},
        {December / 25, L"1. Weihnachtstag", L""},
        {December / 26, L"2. Weihnachtstag", L""},
    };
    // The last three, in lower case, too short or empty, must get only the nationwide holidays.
    // The size check keeps B and the empty text from matching inside the states field.
    for (const std::wstring_view state : {L"BW", L"BY", L"BE", L"BB", L"HB", L"HH", L"HE", L"MV", L"NI", L"NW", L"RP",
                                          L"SL", L"SN", L"ST", L"SH", L"TH", L"by", L"B", L""}) {
        std::map<vex::Day, std::wstring> expected;
        for (const auto& holiday : of2024)
            if (holiday.states.empty() || (state.size() == 2 && holiday.states.find(state) != state.npos))
                expected[2024y / holiday.day] = holiday.name;
        EXPECT_TRUE(holidaysOf(2024y, state) == expected) << vex::encode(state, CP_UTF8);
    }
}

TEST_F(Holidays, TheMovingOnesFollowEasterInEveryYear) {
    const Variant state = L"BY";
    const std::pair<int, std::wstring_view> offsets[] = {{-2, L"Karfreitag"},    {0, L""},
                                                         {1, L"Ostermontag"},    {39, L"Christi Himmelfahrt"},
                                                         {50, L"Pfingstmontag"}, {60, L"Fronleichnam"}};
    // These years are the whole range of an Automation date. Offset 0 checks that Easter Sunday
    // itself has no name.
    for (int y = 100; y <= 9999; ++y)
        for (const auto& [offset, expected] : offsets)
            ASSERT_TRUE(name(easter(y) + days{offset}, state).text() == expected) << y << ", " << offset;
}

TEST_F(Holidays, BussUndBettagIsKnownForTenYears) {
    for (year y = 2020y; y <= 2037y; ++y) {
        const vex::Day latest = y / November / 22;
        // Weekday differences wrap into 0 to 6. 22 November 2024 is a Friday, so 2 days go off and
        // leave Wednesday the 20th.
        const vex::Day wednesday = latest - (weekday{latest} - Wednesday);
        EXPECT_EQ(isHoliday(wednesday, L"SN"), Variant{y >= 2024y && y <= 2033y}) << static_cast<int>(y);
    }
}

TEST_F(Holidays, OnlyMidnightOfAValidDateCounts) {
    EXPECT_EQ(name(on(2025y / 1 / 1, 12h), L"BY"), Variant{L""});
    EXPECT_EQ(name(on(100y / 1 / 1), Variant{}), Variant{L"Neujahr"});
    EXPECT_EQ(isHoliday(on(9999y / 12 / 31, 23h), L"BY"), Variant{false});
    // The first two lie one day outside the range, which runs from -657434 to 2958465.
    for (const double serial : {-657435.0, 2958466.0, 1e300, double{NAN}, -double{INFINITY}}) {
        EXPECT_EQ(isHoliday(Date{serial}, L"BY"), errorValue) << serial;
        EXPECT_EQ(name(Date{serial}, L"BY"), errorValue) << serial;
    }
    EXPECT_EQ(isHoliday(on(2025y / 1 / 1), Variant::null()), errorValue);
}

} // namespace
} // namespace test
