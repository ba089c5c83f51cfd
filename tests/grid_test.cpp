/*
 * Checks the calendar grid: which of the 42 buttons show a day, their colours, tags and tooltips,
 * the week boxes and holiday list beside them, and the ways to change the month. A button's tag
 * carries its date, and clicks and tooltips work from it, so some tests overwrite tags to steer
 * them. showMonth() moves the grid without the combo boxes, whereas the month buttons and a
 * selected date cell must bring boxes, grid and holiday list along.
 */
#include "tests/support/colours.h"
#include "tests/support/fixture.h"

namespace test {
namespace {

class Grid : public FormTest {
protected:
    Texts weeks() {
        Texts texts;
        for (int row = 1; row <= 6; ++row)
            texts.push_back(box(numbered(L"k", row)));
        return texts;
    }
    std::vector<int> darkRedButtons() {
        std::vector<int> numbers;
        for (int number = 1; number <= 42; ++number)
            if (button(number).foreColour == darkRed)
                numbers.push_back(number);
        return numbers;
    }
    // The tooltip is worked out when MouseMove is raised; without the event the control may still
    // hold an older text.
    std::wstring tooltipOver(host::Control& day) {
        day.raiseEvent(L"MouseMove");
        return day.tooltip;
    }
};

TEST_F(Grid, DecadesOfMonthsShowTheirDaysAndWeeks) {
    // Counted on from Monday, 3 January 2000: a week with a Thursday in the first seven days of January is week 1.
    std::map<vex::Day, int> weekOfMonday{{1999y / 12 / 27, 52}};
    // Monday, 28 December 2020 has its Thursday on the 31st and counts on to 53; the next Monday's
    // Thursday is 7 January, hence week 1. The range has to cover the grid of December 2040.
    for (vex::Day monday = 2000y / 1 / 3; monday < vex::Day{2041y / 2 / 1}; monday += days{7}) {
        const year_month_day thursday = monday + days{3};
        const bool isFirst = thursday.month() == January && thursday.day() <= 7d;
        weekOfMonday[monday] = isFirst ? 1 : weekOfMonday[monday - days{7}] + 1;
    }
    showMonth(2000, 1);
    for (year_month month = 2000y / 1; month <= 2040y / 12; month += months{1}, click(L"btnMonatVor")) {
        SCOPED_TRACE(std::to_string(int{month.year()}) + '-' + std::to_string(unsigned{month.month()}));
        // This is the last Monday on or before the 1st, since upper_bound finds the first one
        // after it. lower_bound would go back a week too far whenever the 1st is a Monday. For
        // January 2000 it is 27 December 1999, so the 1st sits in button 6.
        const vex::Day topLeft = std::prev(weekOfMonday.upper_bound(month / 1))->first;
        Texts expectedWeeks(6);
        for (int index = 0; index < 42; ++index) {
            const Date date = topLeft + days{index};
            const bool isShown = date.civil().month() == month.month();
            const host::Control& shown = button(index + 1);
            DATE tagged = 0;
            VarDateFromStr(const_cast<wchar_t*>(shown.tag.c_str()), LOCALE_USER_DEFAULT, 0, &tagged);
            ASSERT_EQ(shown.visible, isShown);
            ASSERT_EQ(shown.caption, isShown ? numbered(L"", date.dayOfMonth()) : L"");
            ASSERT_TRUE(isShown ? tagged == date.serial() : shown.tag.empty());
            // A row without a shown day keeps an empty week box. index / 7 * 7 leads to the Monday
            // of the row, as 10 gives 7.
            if (isShown)
                expectedWeeks[index / 7] = numbered(L"", weekOfMonday[topLeft + days{index / 7 * 7}]);
        }
        ASSERT_EQ(weeks(), expectedWeeks);
    }
}

TEST_F(Grid, TodayGoesBeforeARememberedDateAndThatBeforeAHoliday) {
    script.now = on(2025y / May / 11);
    // The 11th is both today and remembered, the 29th both remembered and Ascension Day, so their
    // colours show the precedence. dat2 and dat5 hold the same date, and the first match supplies
    // the tooltip.
    box(L"dat1") = L"11.05.2025";
    box(L"dat2") = box(L"dat5") = L"29.05.2025";
    box(L"datInfo2") = L"Ausflug";
    box(L"datInfo5") = L"zweiter Eintrag";
    button(10).font->bold = true;
    Texts printed;
    excel->onDebugOutput = [&](std::wstring_view text) { printed.emplace_back(text); };
    showMonth(2025, 5);

    for (int number = 1; number <= 31; ++number)
        EXPECT_EQ(day(number).backColour, number == 1    ? pink
                                          : number == 11 ? lightBlue
                                          : number == 29 ? lightYellow
                                                         : buttonFace);
    EXPECT_EQ(day(29).tooltip, L"Ausflug");
    // 1 May is a Thursday in button 4, so the Sundays start at 7. Buttons 35 and 42 show no day
    // but are coloured too.
    EXPECT_EQ(darkRedButtons(), (std::vector{7, 14, 21, 28, 35, 42}));
    EXPECT_FALSE(button(10).font->bold);
    EXPECT_EQ(printed, (Texts{day(4).tag, day(11).tag, day(18).tag, day(25).tag}));
}

TEST_F(Grid, TooltipsNameTheHolidayElseTheRememberedDate) {
    box(L"dat1") = L"kein Datum";
    // Neither the unreadable dat1 nor the empty dat2 may end the search before dat3, and a text
    // without a date must not match.
    box(L"datInfo1") = box(L"datInfo2") = L"ohne Datum";
    box(L"dat3") = L"06.01.2025";
    box(L"datInfo3") = L"Skifahren";
    showMonth(2025, 1);
    EXPECT_EQ(tooltipOver(day(6)), L"Heilige Drei Könige");
    list(L"cboLand").setValue(L"HH");
    failCalls(L"dat2", L"Value");
    EXPECT_EQ(tooltipOver(day(6)), L"Skifahren");
    button(1).tooltip = day(7).tooltip = L"alt";
    EXPECT_EQ(tooltipOver(button(1)), L"");
    EXPECT_EQ(tooltipOver(day(7)), L"");

    // Day buttons have names like d1. Clearing their tooltips must not reach dat1, which begins
    // with the same letter, or btnDatum.
    control(L"dat1").tooltip = L"bleibt";
    form().call("TagTippsLoeschen");
    EXPECT_EQ(day(6).tooltip, L"");
    EXPECT_EQ(control(L"dat1").tooltip, L"bleibt");
    EXPECT_NE(control(L"btnDatum").tooltip, L"");
}

TEST_F(Grid, EveryButtonAnswersForItself) {
    for (int number = 1; number <= 42; ++number) {
        button(number).tag = day(15).tag;
        button(number).visible = true;
        button(number).tooltip = L"alt";
        EXPECT_EQ(tooltipOver(button(number)), L"") << number;
        excel->worksheet[L"A1"].value = {};
        button(number).click();
        EXPECT_EQ(excel->worksheet[L"A1"].value, Variant{on(2025y / 3 / 15)}) << number;
    }
}

TEST_F(Grid, TheHolidayListFollowsYearAndState) {
    const auto holidays = [&] {
        Texts texts;
        for (const auto& row : list(L"lstFeiertage").rows)
            texts.push_back(row[1]);
        return texts;
    };
    list(L"cboLand").setValue(L"SN");
    EXPECT_EQ(holidays(),
              (Texts{L"01.01 - Neujahr", L"18.04 - Karfreitag", L"21.04 - Ostermontag", L"01.05 - Tag der Arbeit",
                     L"29.05 - Christi Himmelfahrt", L"09.06 - Pfingstmontag", L"03.10 - Tag der deutschen Einheit",
                     L"31.10 - Reformationstag", L"19.11 - Buß- und Bettag", L"25.12 - 1. Weihnachtstag",
                     L"26.12 - 2. Weihnachtstag"}));
    EXPECT_TRUE(list(L"lstFeiertage").rows[0][0].starts_with(regional(L"Mi", L"Wed")));
    EXPECT_EQ(list(L"lstFeiertage").columnWidths, L"20;80");
    list(L"cboJahr").setValue(2034);
    EXPECT_EQ(holidays().size(), 10u);

    // With no year chosen the list takes that of the grid, still 2034, when Easter is on 9 April.
    // Without a state the nine nationwide holidays remain, and the failure with ColumnWidths must
    // not cost the rows.
    list(L"cboJahr").choose(-1);
    failCalls(L"lstFeiertage", L"ColumnWidths");
    list(L"cboLand").choose(-1);
    ASSERT_EQ(holidays().size(), 9u);
    EXPECT_EQ(holidays()[1], L"07.04 - Karfreitag") << "without a year the list is that of the grid";
}

TEST_F(Grid, WeekBoxesAreHiddenButStillFilled) {
    click(L"chk_KW_Anzeigen");
    showMonth(2027, 1);
    // 1 January 2027 is a Friday and belongs to week 53 of 2026. The month ends in the fifth row,
    // so the sixth box is empty.
    EXPECT_EQ(weeks(), (Texts{L"53", L"1", L"2", L"3", L"4", L""}));
    VARIANT_BOOL show = VARIANT_TRUE;
    form().call("KWAnzeigenAlt", &show);
    EXPECT_FALSE(control(L"k1").visible || control(L"k6").visible);

    form().controls->remove(control(L"k2"));
    form().call("KWAnzeigen", &show);
    EXPECT_TRUE(control(L"k1").visible && control(L"k6").visible);
}

TEST_F(Grid, TheOlderWeekProceduresLookAtOneColumn) {
    showMonth(2025, 9);
    // September 2025 begins on a Monday, so button 8 opens the second row. Without a readable date
    // there, its week box keeps the old text.
    button(8).tag = L"kein Datum";
    box(L"k2") = L"bleibt";
    form().call("KalenderwochenSetzen");
    EXPECT_EQ(box(L"k2"), L"bleibt");

    showMonth(2025, 4); // begins on a Tuesday
    // The first row has no Monday in April, so reading column one leaves k1 empty. Column two
    // holds Tuesday the 1st and gives week 14.
    form().call("KalenderwochenSpalte1");
    EXPECT_EQ(weeks(), (Texts{L"", L"15", L"16", L"17", L"18", L""}));
    form().call("KalenderwochenSpalte2");
    EXPECT_EQ(weeks(), (Texts{L"14", L"15", L"16", L"17", L"18", L""}));
}

TEST_F(Grid, TheOlderFillPutsSundayFirst) {
    excel->onDebugOutput = [](std::wstring_view) { ADD_FAILURE(); };
    form().call("KalenderAufbauenSonntag");
    // 1 March 2025 is a Saturday: button 7 when weeks begin on Sunday, button 6 when they begin on
    // Monday.
    EXPECT_EQ(button(7).caption, L"1");
    EXPECT_EQ(button(37).caption, L"31");
    EXPECT_EQ(darkRedButtons(), (std::vector{1, 8, 15, 22, 29, 36, 42}));

    std::int16_t none = 0;
    form().call("MarkiereTagFett", &none);
    form().call("FaerbeSpalteSieben");
    EXPECT_EQ(darkRedButtons(), (std::vector{7, 14, 21, 28, 35, 42}));
    // Adds column one to the dark red of column seven instead of replacing it.
    form().call("FaerbeSpalteEins");
    EXPECT_EQ(darkRedButtons(), (std::vector{1, 7, 8, 14, 15, 21, 22, 28, 29, 35, 36, 42}));
}

class Navigation : public FormTest {
protected:
    static std::wstring caption(const wchar_t* german, const wchar_t* american, const wchar_t* rest) {
        return L"ZVN Kalender: " + regional(german, american) + rest;
    }
};

TEST_F(Navigation, TheMonthButtonsCrossYears) {
    list(L"cboMonat").setValue(12);
    EXPECT_EQ(form().focused, &control(L"cmd_parken"));
    box(L"dat1") = L"02.01.2026";
    box(L"datInfo1") = L"Inventur";
    click(L"btnMonatVor");
    EXPECT_EQ(form().caption, caption(L"Januar", L"January", L" 2026 - [BW]"));
    // The date is remembered, yet after a month button its tooltip is blank, unlike after
    // showMonth().
    EXPECT_EQ(day(2).tooltip, L"");
    click(L"btnMonatZurueck");
    EXPECT_EQ(form().caption, caption(L"Dezember", L"December", L" 2025 - [BW]"));
}

TEST_F(Navigation, TheBoxesAndTheHolidayListFollowTheGridQuietly) {
    const auto forward = [&] { form().call("MonatVor"); };
    const auto back = [&] { form().call("MonatZurueck"); };
    const auto select = [&](year_month_day date) {
        return [this, date] {
            // Going one row down each time makes the selection really change. The date is captured
            // by value because the action runs after select() has returned.
            const Area next = Area::cell(excel->worksheet.selection.top + 1, 1);
            excel->worksheet[next.address()].value = on(date);
            excel->worksheet.select(next);
        };
    };
    // The holiday list is refilled when the year changes: April 2025 after March counts 0, January
    // 2027 after December counts 1. 2022, 2039 and 2040 lie outside the year box's 2023 to 2035,
    // so the box is empty while the list still follows the grid.
    const struct {
        std::function<void()> action;
        std::wstring month, year, goodFriday;
        int refills;
    } steps[] = {{forward, L"4", L"2025", L"18.04", 0}, {select(2026y / 12 / 5), L"12", L"2026", L"03.04", 1},
                 {forward, L"1", L"2027", L"26.03", 1}, {select(2022y / 11 / 5), L"11", L"", L"15.04", 1},
                 {forward, L"12", L"", L"15.04", 0},    {select(2040y / 1 / 5), L"1", L"", L"30.03", 1},
                 {back, L"12", L"", L"08.04", 1},       {select(2025y / 3 / 5), L"3", L"2025", L"18.04", 1}};
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        int builds = 0, refills = 0;
        // One Visible on d1 stands for one build, so setting the boxes must not start a second.
        // The lambda refers to the counters of this pass and must not be called after it.
        host::monitor().intercept = [&](const host::Call& call) {
            builds += call.object == L"d1" && call.member == L"Visible";
            refills += call.object == L"lstFeiertage" && call.member == L"Clear";
            EXPECT_NE(call.member, L"SetFocus");
        };
        step.action();
        stopFailing();
        EXPECT_EQ(list(L"cboMonat").value(), step.month);
        EXPECT_EQ(list(L"cboJahr").value().value_or(L""), step.year);
        EXPECT_EQ(list(L"lstFeiertage").rows.at(2)[1], step.goodFriday + L" - Karfreitag");
        EXPECT_EQ(builds, 1);
        EXPECT_EQ(refills, step.refills);
    }

    // Setting the boxes must not count as a choice by the user, and a failure in the middle must
    // not leave them ignored for good.
    failCalls(L"cboMonat", L"Value");
    forward();
    stopFailing();
    list(L"cboMonat").setValue(7);
    EXPECT_EQ(form().caption, caption(L"Juli", L"July", L" 2025 - [BW]")) << "the boxes still work after a failure";
}

TEST_F(Navigation, CombosChooseTheMonthAndTodayBringsAllBack) {
    list(L"cboJahr").setValue(2027);
    EXPECT_EQ(button(1).caption, L"1") << "March 2027 begins on a Monday";
    list(L"cboMonat").setValue(10);
    list(L"cboLand").choose(-1);
    list(L"cboMonat").choose(-1);
    list(L"cboJahr").choose(-1);
    EXPECT_EQ(form().caption, caption(L"Oktober", L"October", L" 2027 - []"));
    click(L"btnHeute");
    EXPECT_EQ(form().caption, caption(L"März", L"March", L" 2025 - []"));
    EXPECT_EQ(list(L"cboMonat").value(), L"3");
    EXPECT_EQ(list(L"cboJahr").value(), L"2025");

    click(L"btnMonatVor");
    click(L"btnHeute");
    EXPECT_EQ(day(15).backColour, lightBlue);
    showMonth(2025, 4); // the boxes stay, and so raise no Change
    click(L"btnHeute");
    EXPECT_EQ(day(15).backColour, lightBlue);
}

TEST_F(Navigation, TheEndsOfTheCalendarAreSurvived) {
    showMonth(9999, 11);
    click(L"btnMonatVor");
    click(L"btnMonatVor");
    EXPECT_EQ(form().caption, caption(L"Dezember", L"December", L" 9999 - [BW]"));
    // The stored year has moved on to 10000 while the grid stays at December 9999, the last month
    // that an OLE date can hold, and its buttons still write their dates.
    EXPECT_EQ(form().call<std::int16_t>("m_Jahr:get"), 10000);
    day(31).click();
    EXPECT_EQ(excel->worksheet[L"A1"].value, Variant{on(9999y / 12 / 31)});

    showMonth(100, 2);
    click(L"btnMonatZurueck");
    EXPECT_EQ(form().caption, caption(L"Januar", L"January", L" 100 - [BW]"));
    EXPECT_EQ(day(1).backColour, pink);
    click(L"btnMonatZurueck");
    EXPECT_EQ(button(3).caption, L"1") << "the year 99 stands for 1999";

    // These years are far outside the range of dates, and a step from month 32767 or -32768 can
    // pass the end of a 16-bit integer. The grid must keep December 1999, whose 1st is a Wednesday
    // and so sits in button 3.
    for (const int year : {32767, -32768})
        for (const int month : {12, 1, 32767, -32768}) {
            showMonth(year, month);
            click(L"btnMonatVor");
            click(L"btnMonatZurueck");
            EXPECT_EQ(button(3).caption, L"1");
        }
}

} // namespace
} // namespace test
