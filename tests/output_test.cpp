/*
 * Checks how clicks on the calendar change a worksheet, and how a selected cell changes the
 * calendar. Sheet adds short access to cells, selection and day buttons, and Output and Marking
 * are two names for it that split the tests into groups. In Output a click writes a date, may fill
 * the clipboard and moves the selection. In Marking a selected cell turns the grid and marks a
 * day. Several tests make a host call fail to see which of the remaining steps still run.
 */
#include "tests/support/colours.h"
#include "tests/support/fixture.h"

namespace test {
namespace {

constexpr int rightAligned = -4152;

class Sheet : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        // A known text on the clipboard lets a test tell a clipboard left alone from one that was
        // emptied.
        const Variant before = L"vorher";
        run("TextInZwischenablage", &before);
    }
    host::Cell& cell(std::wstring_view address) { return excel->worksheet[address]; }
    void select(std::wstring_view address) { excel->worksheet.select(Area::parse(address)); }
    std::wstring selection() { return excel->worksheet.selection.address(); }
    // Walks the 42 buttons by position, so captions come back in grid order and comparisons depend
    // on that order. The test is a plain function pointer, so only lambdas without captures fit.
    Texts daysWhere(bool (*test)(const host::Control&)) {
        Texts captions;
        for (int number = 1; number <= 42; ++number)
            if (test(button(number)))
                captions.push_back(button(number).caption);
        return captions;
    }
    Texts boldDays() {
        return daysWhere([](const host::Control& day) { return day.font->bold; });
    }
    Texts markedDays() {
        return daysWhere([](const host::Control& day) { return day.backColour == grey; });
    }
};

using Output = Sheet;

TEST_F(Output, AClickWritesEachOfTheNineFormats) {
    // The order must be that of the list, since the loop picks rows 0 to 8 by position. The flag
    // says whether the time is written along with the date.
    const std::pair<const wchar_t*, bool> formats[] = {
        {L"dd.MM.yy", false},         {L"dd.MM.yyyy", false},   {L"dd.MM.yy HH:mm", true},
        {L"dd. MMMM yyyy", false},    {L"ddd dd.MM.yy", false}, {L"ddd dd.MM.yyyy", false},
        {L"dddd, dd.MM.yyyy", false}, {L"yyyy-MM-dd", false},   {L"HH:MM", true}};
    ASSERT_EQ(list(L"cboFormatierungen").rows.size(), std::size(formats));
    for (int row = 0; const auto& [format, showsHours] : formats) {
        SCOPED_TRACE(row);
        list(L"cboFormatierungen").choose(row++);
        // row has already moved on here, so row 0 is paired with the number 1. A different old
        // text in each pass shows whether the clipboard was filled by this click or an earlier
        // one.
        const std::wstring old = numbered(L"alt ", row), clipboard = clipboardText();
        // Resets the whole cell, so that a format or alignment left by the pass before can't
        // satisfy the checks.
        cell(L"A1") = {};
        cell(L"A1").value = old;
        day(4).click(); // would turn into April, were day and month swapped
        EXPECT_EQ(cell(L"A1").value, Variant{on(2025y / 3 / 4, showsHours ? 14h + 5min + 9s : 0s)});
        EXPECT_EQ(cell(L"A1").numberFormat, format);
        EXPECT_EQ(cell(L"A1").alignment, rightAligned);
        // Formats with hours leave the clipboard alone: in row 2 it still holds the old text of
        // row 1. The others put the replaced value there.
        EXPECT_EQ(clipboardText(), showsHours ? clipboard : old);
        EXPECT_EQ(selection(), L"A1");
    }
}

TEST_F(Output, TheOldValueGoesToTheClipboardAsRegionalText) {
    // The order matters. The empty cell must clear the text from SetUp, and the error value, which
    // has no text, must leave that of 1.5 in place.
    const std::pair<Variant, std::wstring> cases[] = {
        {{}, L""}, {1.5, regional(L"1,5", L"1.5")}, {errorValue, regional(L"1,5", L"1.5")}};
    for (const auto& [old, text] : cases) {
        cell(L"A1").value = old;
        day(20).click();
        EXPECT_EQ(clipboardText(), text);
        EXPECT_EQ(cell(L"A1").value, Variant{on(2025y / 3 / 20)});
    }
}

TEST_F(Output, TheCellStepsOnAndTheGridFollowsIt) {
    check(L"chk_CopyDown", true);
    day(3).click();
    EXPECT_EQ(selection(), L"A2");
    EXPECT_EQ(boldDays(), Texts{L"3"});

    // Switches the step from down to right, so the click in A2 moves on to B2. The date waiting
    // there turns the grid to July and marks the 9th.
    click(L"lblRichtung");
    cell(L"B2").value = on(2025y / 7 / 9);
    day(4).click();
    EXPECT_EQ(selection(), L"B2");
    EXPECT_EQ(boldDays(), Texts{L"9"});
    EXPECT_EQ(markedDays(), Texts{L"9"});

    click(L"lblRichtung");
    // This is the last row of a sheet, so there is no cell below and the selection must stay. The
    // 5th lands in July because the grid still shows the month taken from B2.
    select(L"A1048576");
    day(5).click();
    EXPECT_EQ(cell(L"A1048576").value, Variant{on(2025y / 7 / 5)});
    EXPECT_EQ(selection(), L"A1048576");
}

TEST_F(Output, WithOutputOffOrNoWorkbookOnlyTheGridIsTidied) {
    check(L"chk_CopyDown", true);
    check(L"chkAusgabe", false);
    // A leftover tooltip shows that the click tidies other days too. 2 March 2025 is a Sunday and
    // gets dark red, while Monday the 3rd is black.
    day(2).tooltip = L"alt";
    day(10).click();
    EXPECT_EQ(day(2).tooltip, L"");
    EXPECT_EQ(day(2).foreColour, darkRed);
    EXPECT_EQ(day(3).foreColour, black);
    check(L"chkAusgabe", true);
    // The option is on again, so only the failing read can stop the output: here a failure counts
    // as off.
    failCalls(L"chkAusgabe", L"Value");
    day(11).click();
    stopFailing();
    // Output is on and readable for this click, but there is no sheet to write to. The checks
    // below cover all three clicks together.
    excel->application->activeSheet = nullptr;
    day(12).click();

    EXPECT_EQ(boldDays(), Texts{L"12"});
    EXPECT_EQ(cell(L"A1").value, Variant{});
    EXPECT_EQ(selection(), L"A1");
    EXPECT_EQ(clipboardText(), L"vorher");
}

TEST_F(Output, AStepThatFailsIsSkippedAndATestThatFailsHolds) {
    check(L"chk_CopyDown", true);
    cell(L"A1").value = L"geschützt";
    // Protection makes the write fail, yet the steps around it go on: the old text reaches the
    // clipboard and the selection moves down.
    excel->worksheet.isProtected = true;
    day(10).click();
    EXPECT_EQ(cell(L"A1").value, Variant{L"geschützt"});
    EXPECT_EQ(clipboardText(), L"geschützt");
    EXPECT_EQ(selection(), L"A2");

    excel->worksheet.isProtected = false;
    // With no row chosen there is no format to apply, so the number format stays General while
    // value and alignment are still set.
    list(L"cboFormatierungen").choose(-1);
    check(L"chk_CopyDown", false);
    // The option is off, but a failed read counts as on, so the selection steps from A2 to A3. The
    // output option above goes the other way.
    failCalls(L"chk_CopyDown", L"Value");
    day(11).click();
    EXPECT_EQ(cell(L"A2").value, Variant{on(2025y / 3 / 11)});
    EXPECT_EQ(cell(L"A2").numberFormat, L"General");
    EXPECT_EQ(cell(L"A2").alignment, rightAligned);
    EXPECT_EQ(selection(), L"A3");

    click(L"lblRichtung");
    check(L"chk_CopyDown", true);
    // After the click on the label the step would lead right, to B3. When its caption can't be
    // read, the step goes down to A4.
    failCalls(L"lblRichtung", L"Caption");
    day(12).click();
    EXPECT_EQ(selection(), L"A4");
}

TEST_F(Output, TheDateAndTimeButtonsMindNoOption) {
    // The options are set so that a day click would act differently: it would write nothing, and
    // with output on it would step down and add the time.
    check(L"chkAusgabe", false);
    check(L"chk_CopyDown", true);
    list(L"cboFormatierungen").choose(2);
    click(L"btnDatum");
    EXPECT_EQ(cell(L"A1").value, Variant{on(2025y / 3 / 15)});
    EXPECT_EQ(cell(L"A1").numberFormat, L"dd.MM.yy HH:mm");
    select(L"B1");
    click(L"btnAktuelleZeit");
    // A time is a fraction of a day: 14:05:09 is 50709 of 86400 seconds, about 0.5869.
    EXPECT_EQ(cell(L"B1").value, Variant{Date{(14 * 3600 + 5 * 60 + 9) / 86400.0}});
    EXPECT_EQ(cell(L"B1").numberFormat, L"HH:mm");
    EXPECT_TRUE(cell(L"A1").alignment == rightAligned && cell(L"B1").alignment == rightAligned);
    EXPECT_EQ(selection(), L"B1");
    EXPECT_EQ(clipboardText(), L"vorher");
}

TEST_F(Output, TheFormatGoesToTheDatesOfTheSelectionBehindAFrozenScreen) {
    cell(L"A1").value = on(2020y / 1 / 1);
    // A plain number is not taken for a date, even one in the range of date serials, while text
    // that reads as a date in the regional format is.
    cell(L"B1").value = 45000.0;
    cell(L"A2").value = regional(L"15.03.2025", L"3/15/2025");
    select(L"A1:B2");
    // Only watches and never raises: a number format touched while the screen still updates fails
    // the test.
    host::monitor().intercept = [&](const host::Call& call) {
        EXPECT_FALSE(call.member == L"NumberFormat" && excel->application->screenUpdating);
    };
    click(L"btnFormat");
    // The inner parentheses are needed because the preprocessor would split the macro's arguments
    // at the commas inside braces.
    EXPECT_EQ(
        (Texts{cell(L"A1").numberFormat, cell(L"B1").numberFormat, cell(L"A2").numberFormat, cell(L"B2").numberFormat}),
        (Texts{L"dd.MM.yyyy", L"General", L"dd.MM.yyyy", L"General"}));
    EXPECT_TRUE(excel->application->screenUpdating);

    // Formatting now fails halfway, and screen updating must still be switched back on. The same
    // holds below, where the selected object is no range at all.
    excel->worksheet.isProtected = true;
    click(L"btnFormat");
    EXPECT_TRUE(excel->application->screenUpdating);
    excel->application->selectedShape = host::make<host::Font>().get();
    click(L"btnFormat");
    EXPECT_TRUE(excel->application->screenUpdating);
}

TEST_F(Output, OnlyTheUsedCellsOfTheSelectionAreVisited) {
    cell(L"B2").value = cell(L"C4").value = on(2020y / 1 / 1);
    // The used range is B2:C4, so a selection of the whole sheet costs 2 x 3 = 6 visits. When
    // Intersect or UsedRange fails, every selected cell is visited: 3 x 4 = 12.
    const struct {
        const wchar_t *selected, *missingMember;
        int visits;
        const wchar_t* format;
    } cases[] = {{L"E1:XFD1048576", L"", 0, L"General"},
                 {L"A1:XFD1048576", L"", 6, L"dd.MM.yyyy"},
                 {L"A1:C4", L"Intersect", 12, L"dd.MM.yyyy"},
                 {L"A1:C4", L"UsedRange", 12, L"dd.MM.yyyy"}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        cell(L"C4").numberFormat = L"General";
        excel->worksheet.selection = Area::parse(expected.selected);
        int visits = 0;
        host::monitor().intercept = [&](const host::Call& call) {
            visits += call.object == L"Range" && call.member == L"Value";
            // The limit ends a walk over billions of cells with an error instead of letting the
            // test hang.
            if (call.member == expected.missingMember || visits > 100)
                host::raise(L"Absichtlicher Fehler");
        };
        form().call("FormatAufAuswahl");
        stopFailing();
        EXPECT_EQ(visits, expected.visits);
        EXPECT_EQ(cell(L"C4").numberFormat, expected.format);
    }
}

using Marking = Sheet;

TEST_F(Marking, ADateCellTurnsTheGridAndAnyOtherTakesTheMarkOff) {
    cell(L"B1").value = on(2026y / 5 / 17, 9h);
    cell(L"B2").value = regional(L"12.06.2026", L"6/12/2026");
    cell(L"C1").value = 46000.0;
    cell(L"C2").value = L"Text";
    cell(L"D1").value = Date::timeOnly(14h);
    cell(L"D2").value = L"8:30";
    select(L"B1");
    EXPECT_EQ(form().caption, L"ZVN Kalender: " + regional(L"Mai", L"May") + L" 2026 - [BW]");
    EXPECT_EQ(markedDays(), Texts{L"17"});
    EXPECT_EQ(boldDays(), Texts{L"17"});
    EXPECT_EQ(day(17).foreColour, darkRed);

    // C3 is empty, and B1:B2 holds two dates but is no single cell. The whole sheet has
    // 17,179,869,184 cells, more than a 32-bit count can hold.
    for (const wchar_t* other : {L"C1", L"C2", L"C3", L"D1", L"D2", L"B1:B2", L"A1:XFD1048576"}) {
        // Puts a mark on 12 June first, so that each pass has one to take off.
        select(L"B2");
        EXPECT_EQ(markedDays(), Texts{L"12"});
        select(other);
        EXPECT_EQ(markedDays(), Texts{});
        EXPECT_EQ(boldDays(), Texts{});
        // Only the mark goes; the grid stays in the year it was turned to.
        EXPECT_EQ(form().call<std::int16_t>("m_Jahr:get"), 2026);
    }
}

TEST_F(Marking, TheValuesOfSeveralCellsAreNotRead) {
    host::monitor().intercept = [](const host::Call& call) { EXPECT_NE(call.member, L"Value"); };
    select(L"A1:A1048576");

    failCalls(L"Range", L"CountLarge");
    cell(L"B1").value = on(2025y / 3 / 17);
    select(L"B1");
    EXPECT_EQ(markedDays(), Texts{L"17"});
    select(L"B1:B2");
    EXPECT_EQ(markedDays(), Texts{});
}

TEST_F(Marking, WithoutTheOptionTheDayOfTheShownMonthIsOnlyBold) {
    check(L"Chk_Datumswert", false);
    cell(L"B1").value = on(2026y / 5 / 17);
    select(L"B1");
    // Moving on to an empty cell keeps the 17th bold here, whereas with the option on it would
    // clear it.
    select(L"B2");
    EXPECT_EQ(form().call<std::int16_t>("m_Monat:get"), 3);
    EXPECT_EQ(markedDays(), Texts{});
    EXPECT_EQ(boldDays(), Texts{L"17"});

    failCalls(L"Chk_Datumswert", L"Value");
    select(L"B1");
    EXPECT_EQ(form().call<std::int16_t>("m_Monat:get"), 5) << "a test that fails lets its steps run";
    EXPECT_EQ(boldDays(), Texts{L"17"});
}

TEST_F(Marking, ADayGetsItsOwnColourBack) {
    // Keeps the click on day 1 below from writing to the sheet and moving the selection.
    check(L"chkAusgabe", false);
    // 8 March is a public holiday in Berlin, which makes that day pink. The date entered in the
    // next line gives the 20th its light yellow.
    list(L"cboLand").setValue(L"BE");
    box(L"dat1") = L"20.03.2025";
    std::int16_t other = 1;
    const std::function<void()> removals[] = {[&] { select(L"C1"); }, [&] { day(1).click(); },
                                              [&] { form().call("MarkiereTag", &other); }};
    for (const auto& [number, colour] : {std::pair{8, pink}, {15, lightBlue}, {20, lightYellow}, {21, buttonFace}})
        for (const auto& removeMark : removals) {
            cell(L"B1").value = on(2025y / 3 / number);
            // After the click or the direct call the selection is still B1, so it has to leave
            // before B1 can be selected anew.
            select(L"A1");
            select(L"B1");
            ASSERT_EQ(day(number).backColour, grey);
            day(number).tooltip = L"bleibt";
            removeMark();
            EXPECT_EQ(day(number).backColour, colour) << number;
            // Only the click tidies the tooltips. std::function objects can't be compared with
            // each other, so the address tells which removal ran.
            EXPECT_EQ(day(number).tooltip, &removeMark == &removals[1] ? L"" : L"bleibt");
        }
}

// Shows how far the walk through the grid goes. For Friday the 14th it ends there, so the 3rd
// loses its bold font and the 27th keeps it. For Sunday the 16th, and for 0, which matches no day,
// it reaches the 27th too.
TEST_F(Marking, MarkingStopsAtAWeekdayButNotAtASunday) {
    const auto mark = [&](std::int16_t number) {
        day(3).font->bold = day(27).font->bold = true;
        form().call("MarkiereTag", &number);
        return boldDays();
    };
    EXPECT_EQ(mark(14), (Texts{L"14", L"27"}));
    EXPECT_EQ(mark(16), Texts{L"16"});
    EXPECT_EQ(mark(0), Texts{});
}

} // namespace
} // namespace test
