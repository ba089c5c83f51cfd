/*
 * Runs the add-in's form from start to shutdown and checks what it shows, stores and restores, and
 * how its size and small commands behave. Options and notes live both in cells and in a settings
 * file, so the storage tests write one side and pass through close(), often also restart(), before
 * reading the other. Tests on AddInTest call open() themselves and can prepare cells, the file or
 * failures first; those on FormTest use the form at once.
 */
#include "runtime/files.h"
#include "tests/support/colours.h"
#include "tests/support/fixture.h"

#include <sstream>

namespace test {
namespace {

// Down and up are captions of lbl_Register_onoff, left and right of cmdListe. They do not simply
// mirror the size: btnHoehe opens the panel and the arrow stays down.
const std::wstring down = L"▼", up = L"▲", left = L"◀", right = L"▶";

using StartUp = AddInTest;

TEST_F(StartUp, ANewAddInOpensCompleteOnThisMonth) {
    open();
    EXPECT_EQ(form().caption, L"ZVN Kalender: " + regional(L"März", L"March") + L" 2025 - [BW]");
    EXPECT_EQ(day(15).backColour, lightBlue);
    EXPECT_EQ(list(L"lstFeiertage").rows.size(), 12u);
    EXPECT_TRUE(form().get<host::CheckBox>(L"chkAusgabe").checked);
    EXPECT_EQ(control(L"lblRichtung").foreColour, int{RGB(90, 0, 0)});
    const std::wstring maker = control(L"lbl_Copyright").caption;
    EXPECT_TRUE(maker.starts_with(L"© 2025 Zelvano\r\n"));
    EXPECT_EQ(std::ranges::count(maker, L'\n'), 2);

    std::wstring states;
    for (const auto& row : list(L"cboLand").rows)
        states += row[0] + L' ' + row[1] + L", ";
    EXPECT_EQ(states, L"BW Baden-Württemberg, BY Bayern, BE Berlin, BB Brandenburg, HB Bremen, HH Hamburg, HE Hessen, "
                      L"MV Mecklenburg-Vorpommern, NI Niedersachsen, NW Nordrhein-Westfalen, RP Rheinland-Pfalz, "
                      L"SL Saarland, SN Sachsen, ST Sachsen-Anhalt, SH Schleswig-Holstein, TH Thüringen, ");
    EXPECT_EQ(list(L"cboMonat").rows.at(11)[1], regional(L"Dezember", L"December"));
    const auto& years = list(L"cboJahr").rows;
    EXPECT_EQ((Texts{years.front()[0], years.back()[0]}), (Texts{L"2023", L"2035"}));
    const auto& formats = list(L"cboFormatierungen").rows;
    EXPECT_EQ((Texts{formats[2][1], formats[6][1], formats[8][1]}),
              (Texts{L"15.03.25 14:05", regional(L"Samstag, 15.03.2025", L"Saturday, 15.03.2025"), L"14:05"}));
}

TEST_F(StartUp, FillingAgainReplacesAllListsButTheFormats) {
    open();
    for (const auto& [procedure, name, rows] : {std::tuple{"FuelleLaender", L"cboLand", 16u},
                                                {"FuelleMonate", L"cboMonat", 12u},
                                                {"FuelleJahre", L"cboJahr", 13u}}) {
        IDispatch* combo = &control(name);
        form().call(procedure, &combo);
        EXPECT_EQ(list(name).rows.size(), rows);
        EXPECT_TRUE(list(name).value());
    }
    // FuelleFormate appends: the nine rows from open() get nine more, which makes 18.
    form().call("FuelleFormate");
    EXPECT_EQ(list(L"cboFormatierungen").rows.size(), 18u);
}

TEST_F(StartUp, EverythingComesBackInAnotherExcelFromTheFileAlone) {
    open();
    list(L"cboLand").setValue(L"TH");
    list(L"cboFormatierungen").choose(3);
    check(L"chk_KW_Anzeigen", false);
    check(L"chk_CopyDown", true);
    // Positions come back as whole numbers with halves going to the even one, so -100.5 gives -100
    // and 101.5 gives 102. The height returns as 225, the closed panel, whatever it was here.
    form().left = -100.5, form().top = 101.5, form().width = 531, form().height = 525;
    box(L"dat1") = L"04.03.2025";
    box(L"datInfo1") = L"007";
    form().call("DatumslisteSpeichern");
    // The first note loses just its leading space. The second contains the file's own marks, | and
    // !, as well as a line break, and loses just the last break.
    box(L"txtNotiz1") = L" =1+1 \r\n";
    box(L"txtNotiz2") = L"a|b\r\nc!|Ω\r\n";
    close();
    EXPECT_EQ(excel->addIn.saves, 2);

    // The second round reads what the close of the first wrote, so a value that shifts with each
    // load and save would show up.
    for (int round = 0; round < 2; ++round, close()) {
        restart();
        open();
        EXPECT_TRUE(form().caption.ends_with(L"[TH]"));
        EXPECT_EQ(list(L"cboFormatierungen").value(), L"dd. MMMM yyyy");
        EXPECT_FALSE(control(L"k1").visible);
        EXPECT_TRUE(form().get<host::CheckBox>(L"chk_CopyDown").checked);
        EXPECT_EQ((std::array{form().left, form().top, form().width, form().height}),
                  (std::array{-100.0, 102.0, 531.0, 225.0}));
        EXPECT_EQ(control(L"cmdListe").caption, left);
        EXPECT_EQ(day(4).backColour, lightYellow);
        EXPECT_EQ(day(4).tooltip, L"007");
        EXPECT_EQ(box(L"txtNotiz1"), L"=1+1 \r\n");
        EXPECT_EQ(box(L"txtNotiz2"), L"a|b\r\nc!|Ω");
    }
}

TEST_F(StartUp, OddCellsAreTakenAsTheyAreOrEndIt) {
    // Codes are matched by case, so sn leaves the list at BW. An empty position counts as 0. A
    // width of 530 still gives the right arrow, while 531 in the test above gives the left one.
    settings()[L"rngE_BLand"].value = L"sn";
    settings()[L"rngF_FormLeft"].value = {};
    settings()[L"rngF_Breite"].value = 530.0;
    settings()[L"rng_dat1"].value = on(2025y / 3 / 4);
    excel->application->activeSheet = nullptr;
    open();
    EXPECT_EQ(list(L"cboLand").value(), L"BW");
    EXPECT_EQ(form().left, 0);
    EXPECT_EQ(control(L"cmdListe").caption, right);
    EXPECT_EQ(day(4).backColour, lightYellow);

    restart();
    settings()[L"rngF_FormTop"].value = 40000.0;
    settings()[L"rngF_Breite"].value = 600.0;
    open();
    EXPECT_NE(form().width, 600);
    EXPECT_EQ(control(L"lbl_Copyright").caption, L"");
    EXPECT_TRUE(form().visible);
}

TEST_F(StartUp, ASecondFormSetsTheGeometryOfTheDefaultOne) {
    open().left = 1;
    settings()[L"rngF_FormLeft"].value = 77.0;
    // Loading a second form reads the cells again but moves the default one: 77 lands on form(),
    // and the new form stays at 0.
    EXPECT_EQ(excel->loadForm().left, 0);
    EXPECT_EQ(form().left, 77);
}

class Closing : public AddInTest {
protected:
    bool fileHolds(std::string_view text) { return vex::readFile(settingsFile()).find(text) != text.npos; }
};

TEST_F(Closing, AReadOnlyAddInStillKeepsTheNotes) {
    excel->addIn.isReadOnly = true;
    open();
    box(L"txtNotiz1") = L"wichtig";
    close();
    EXPECT_EQ(notes()[L"C3"].value, Variant{L"wichtig"});
    EXPECT_TRUE(fileHolds("tabNotiz!C3|wichtig\r\n"));
}

TEST_F(Closing, AnErrorWithTheNotesLeavesTheOptionsStored) {
    open();
    list(L"cboLand").setValue(L"SL");
    // Set after open(), so that the note loads normally and the failure comes at closing. The
    // options must still reach the file and the form must still unload.
    failCalls(L"txtNotiz2", L"Text");
    close();
    EXPECT_EQ(excel->addIn.saves, 1);
    EXPECT_TRUE(fileHolds("Einstellungen!C4|SL\r\n"));
    EXPECT_TRUE(excel->forms.empty());
}

TEST_F(Closing, AGarbledFileOrCellIsMendedAndCostsNoOtherOption) {
    // An entry for a foreign sheet, a text that is no format and a number too large for 16 bits
    // each end the first open() early. Closing must then write a file that the second open() reads
    // to its end, with SN and 660 from the cells.
    for (const char* garbled : {"Fremd!A1|x", "Einstellungen!C7|kein Format", "Einstellungen!C10|40000"}) {
        restart();
        settings()[L"rngE_BLand"].value = L"SN";
        settings()[L"rngF_Breite"].value = 660.0;
        writeFile(settingsFile(), garbled);
        open();
        ASSERT_EQ(control(L"lbl_Copyright").caption, L"") << garbled;
        close();
        // The s suffix makes this compare text instead of pointers. The resulting bool counts as
        // one message for the foreign entry and none for the other two.
        EXPECT_EQ(takeMessages().size(), garbled == "Fremd!A1|x"s) << "what may be a note is kept, an option is not";

        open();
        EXPECT_NE(control(L"lbl_Copyright").caption, L"") << garbled;
        EXPECT_EQ(list(L"cboLand").value(), L"SN");
        EXPECT_TRUE(form().get<host::CheckBox>(L"chkAusgabe").checked);
        EXPECT_EQ(form().width, 660);
    }
}

TEST_F(Closing, ANoteThatWasNeverLoadedIsNotOverwritten) {
    notes()[L"C3"].value = L"eins";
    notes()[L"C5"].value = L"zwei";
    run("EinstellungenExportieren");
    restart();
    // With this failure open() ends before the notes reach their boxes. An empty box then means
    // not loaded, not emptied, so closing must leave the stored notes alone.
    failCalls(L"", L"ActiveSheet");
    open();
    ASSERT_EQ(box(L"txtNotiz1"), L"");
    close();
    EXPECT_TRUE(fileHolds("tabNotiz!C3|eins\r\ntabNotiz!C5|zwei\r\n"));

    open();
    box(L"txtNotiz1") = L"neu";
    box(L"txtNotiz2") = L"auch";
    run("NotizenUndEinstellungenSpeichern");
    // The notes are still not loaded, so typed text goes below the stored one. This save must
    // replace what the previous one added: auch gives way to auch neu, and zwei stays.
    box(L"txtNotiz2") = L"auch neu";
    excel->closeAddIn();
    EXPECT_TRUE(fileHolds("tabNotiz!C3|eins\r\nneu\r\ntabNotiz!C5|zwei\r\nauch neu\r\n"));
}

TEST_F(Closing, OneUnreadNoteDoesNotKeepTheOtherFromBeingReplaced) {
    notes()[L"C3"].value = L"eins";
    notes()[L"C5"].value = L"zwei";
    failCalls(L"txtNotiz1", L"Text");
    open();
    stopFailing();
    // This note was loaded, so emptying it is deliberate and reaches the file, while the unread
    // first note keeps its stored text.
    EXPECT_EQ(std::exchange(box(L"txtNotiz2"), L""), L"zwei");
    close();
    EXPECT_TRUE(fileHolds("tabNotiz!C3|eins\r\ntabNotiz!C5|\r\n"));
}

using Layout = FormTest;

TEST_F(Layout, ThePanelAndTheWidthsFollowTheButtons) {
    // Each row starts from the state that the previous one left, so their order matters. btnSeite1
    // at 225 by 225 opens the panel and widens to 440. Clicking the button of the page already
    // shown closes the panel and returns to 225, unless cmdListe has set 660 meanwhile. Pages
    // count from 0, so btnSeite4 gives 3.
    const struct {
        const wchar_t* clicked;
        double width, height;
        int page;
        std::wstring panelArrow, widthArrow;
    } steps[] = {
        {L"btnBreite", 225, 225, 0, down, right},       {L"btnSeite1", 440, 525, 0, up, right},
        {L"btnSeite4", 440, 525, 3, up, right},         {L"btnSeite4", 225, 225, 3, down, right},
        {L"btnSeite2", 440, 525, 1, up, right},         {L"cmdListe", 660, 525, 1, up, left},
        {L"btnSeite2", 660, 225, 1, down, left}, // a chosen width stays
        {L"cmdListe", 440, 225, 1, down, right},        {L"cmdListe", 660, 225, 1, down, left},
        {L"lbl_Register_onoff", 660, 525, 1, up, left}, {L"btnBreite", 225, 225, 1, down, left},
        {L"btnHoehe", 225, 525, 1, down, left},         {L"btnSeite5", 225, 525, 4, down, left},
        {L"btnHoehe", 225, 225, 4, down, left},         {L"btnBreite", 440, 225, 4, down, right},
        {L"btnSeite3", 440, 525, 2, up, right},         {L"lbl_Register_onoff", 440, 225, 2, down, right},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        click(step.clicked);
        EXPECT_EQ(form().width, step.width);
        EXPECT_EQ(form().height, step.height);
        EXPECT_EQ(form().get<host::MultiPage>(L"MPage1").value, step.page);
        EXPECT_EQ(control(L"lbl_Register_onoff").caption, step.panelArrow);
        EXPECT_EQ(control(L"cmdListe").caption, step.widthArrow);
    }
}

TEST_F(Layout, OnlyAPageButtonRemembersTheCompactWidthAndOnlyUntilTheModulesStop) {
    click(L"btnHoehe");
    click(L"btnSeite1");
    EXPECT_EQ(form().width, 440);

    form().height = 400;
    form().call("ZeigeSeite", std::int16_t{2});
    EXPECT_EQ(form().height, 400);

    form().height = 225;
    click(L"btnSeite1");
    // Plays the modules stopping between two clicks: the remembered width is lost, so closing the
    // panel resets the height but leaves 440.
    excel->library.call<int>("SetThisWorkbook", nullptr);
    click(L"btnSeite1");
    EXPECT_EQ(form().height, 225);
    EXPECT_EQ(form().width, 440);
}

TEST_F(Layout, AFailedWideningSwitchesTheScreenBackOn) {
    failCalls(L"cmd_parken", L"SetFocus");
    click(L"cmdListe");
    EXPECT_EQ(form().width, 660);
    EXPECT_TRUE(excel->application->screenUpdating);
}

TEST_F(Layout, EachComboBoxIsDesignedForTheColumnsThatItGets) {
    for (const wchar_t* name : {L"cboMonat", L"cboJahr", L"cboLand", L"cboFormatierungen"}) {
        SCOPED_TRACE(name);
        const host::ListBox& combo = list(name);
        int columns = 1;
        for (const auto& [property, value] : combo.design.properties) { // in the order of the set-up
            // Properties take effect in this order, and TextColumn must fit the columns set so
            // far. Starting from 1, a TextColumn of 2 needs a larger ColumnCount before it.
            columns = property == L"ColumnCount" ? value : columns;
            EXPECT_FALSE(property == L"TextColumn" && value > columns);
        }
        EXPECT_EQ(columns, combo.columnCount);
        constexpr int leastOfAColumnWithoutAWidth = 72;
        // Widths such as 20;80 add up to 100, and the list must be wider than that. With no widths
        // given, 72 is taken once.
        int needed = combo.columnWidths.empty() ? leastOfAColumnWithoutAWidth : 0;
        std::wistringstream widths{combo.columnWidths};
        for (std::wstring width; std::getline(widths, width, L';');)
            needed += std::stoi(width);
        EXPECT_GT(combo.design.property(L"ListWidth"), needed);
    }
}

TEST_F(Layout, CentringRoundsHalvesToEven) {
    // The height is first rounded to 702; half of 702 - 225 is 238.5, which goes to the even 238.
    // Unrounded, 238.7 would end at 239.
    excel->application->usableHeight = 702.4;
    form().call("FormZentrieren");
    EXPECT_EQ((std::array{form().left, form().top, form().width, form().height}),
              (std::array{388.0, 238.0, 225.0, 225.0}));
}

using SmallCommands = FormTest;

TEST_F(SmallCommands, TheLinksLeadToTheMaker) {
    Texts followed;
    excel->addIn.onFollowHyperlink = [&](const std::wstring& address) { followed.push_back(address); };
    click(L"lblWebseite");
    click(L"lblSupport");
    EXPECT_EQ(followed, (Texts{L"https://zelvano.example", L"mailto:support@zelvano.example"}));
}

TEST_F(SmallCommands, WaitingDeliversMessagesUntilTheTimeHasPassed) {
    static double clock;
    // Starts one second short of 86400, the length of a day, so the wait runs across that value.
    // The first reading is 86399.5, and three seconds have passed at 86402.5.
    clock = 86399;
    runtime->steadySeconds = [] { return clock += 0.5; };
    const auto wait = [&](double seconds) {
        // A message still queued afterwards was not delivered by the wait. PM_REMOVE takes it out,
        // so that the next call starts with none.
        PostThreadMessageW(GetCurrentThreadId(), WM_APP, 0, 0);
        form().call("Warte", &seconds);
        MSG message;
        return !PeekMessageW(&message, nullptr, WM_APP, WM_APP, PM_REMOVE);
    };
    EXPECT_TRUE(wait(3));
    EXPECT_EQ(clock, 86402.5);
    // These must return without handling messages. NaN compares false with every number, so a loop
    // that runs until the time is reached would not end.
    for (const double none : {0.0, -1.0, double{NAN}})
        EXPECT_FALSE(wait(none)) << none;
}

TEST_F(SmallCommands, TheEmptyOnesTouchNothing) {
    const auto calls = host::monitor().calls;
    for (const char* name : {"LeeresEreignis1", "LeeresEreignis2", "LeereProzedur1", "LeereProzedur2:body"})
        form().call(name);
    form().call("KurzSperren", std::int16_t{1}, std::int16_t{}, 0.0f, 0.0f);
    EXPECT_EQ(host::monitor().calls, calls);
}

} // namespace
} // namespace test
