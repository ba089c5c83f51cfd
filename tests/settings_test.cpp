/*
 * Drives the add-in's settings macros through run() and checks what they leave behind: cells of
 * the two sheets, the number of workbook saves and the bytes of the settings file. The fixture
 * starts the add-in before each test; restart() brings a workbook that is as new while the profile
 * folder stays, so what an import then shows must come from the file. A message that a test does
 * not take fails it at tear-down, so the tests that provoke an error take theirs, and the others
 * also prove that their runs were silent.
 */
#include "runtime/files.h"
#include "tests/support/fixture.h"

namespace test {
namespace {

namespace fs = std::filesystem;

using SettingsSheet = AddInTest;

TEST_F(SettingsSheet, SavingWritesTheTwelveCellsAndTheWorkbook) {
    open();
    list(L"cboLand").setValue(L"SN");
    list(L"cboFormatierungen").choose(7);
    check(L"chk_KW_Anzeigen", false);
    check(L"chk_CopyDown", true);
    form().left = 12.5;
    form().top = 13.5;
    form().width = 660;
    run("EinstellungenSpeichern");

    // Element 0 belongs to C4 and element 11 to C15. Comparison looks at the type first, so the
    // date must be stored as text and the measures as doubles. Halves go to the even neighbour:
    // 12.5 becomes 12 and 13.5 becomes 14.
    const Variant expected[] = {
        L"SN", L"erika", L"2025-03-15 14:05:09", L"yyyy-MM-dd", false, true, 12.0, true, true, 14.0, 660.0, 225.0};
    for (int row = 4; row <= 15; ++row)
        EXPECT_EQ(settings().cell(row, 3).value, expected[row - 4]) << row;
    EXPECT_EQ(excel->addIn.saves, 1);

    // 40000 is above 32767, the largest 16-bit integer. The run must stop before it stores the new
    // width or saves: the width stays 660, not 440, and the count stays 1.
    form().top = 40000;
    form().width = 440;
    run("EinstellungenSpeichern");
    EXPECT_EQ(settings()[L"rngF_Breite"].value, Variant{660.0});
    EXPECT_EQ(excel->addIn.saves, 1);
}

TEST_F(SettingsSheet, AnAddInKeepsItsDataInTheWorkbookOfItsOwnName) {
    // The ending counts in capitals too. Until Zelvano.xlam is open, the copy has nowhere to save
    // and must stay silent; afterwards that workbook takes the save and the copy's own count stays
    // 0.
    launch(staged, LR"(C:\Kopie.XLAM)");
    ASSERT_TRUE(excel->start());
    EXPECT_EQ(ask("IstAddinDatei"), Variant{true});
    run("EinstellungenSpeichern");
    host::Workbook& named = excel->application->open(LR"(C:\Zelvano.xlam)");
    named.addDesignedSheets();
    run("EinstellungenSpeichern");
    EXPECT_EQ(named.saves, 1);
    EXPECT_EQ(excel->addIn.saves, 0);

    // With another ending the file is no add-in, so it saves into itself.
    launch(staged, LR"(C:\Entwurf.xlsm)");
    ASSERT_TRUE(excel->start());
    EXPECT_EQ(ask("IstAddinDatei"), Variant{false});
    run("EinstellungenSpeichern");
    EXPECT_EQ(excel->addIn.saves, 1);
}

class SettingsFile : public AddInTest {
protected:
    std::wstring contents() { return vex::decode(vex::readFile(settingsFile()), CP_UTF8).value(); }
    // Matches whole lines only. The line break put in front lets the first line match as well, and
    // the one behind keeps "C5|zwei" from matching a longer text.
    bool hasLine(const std::wstring& line) {
        return (L"\r\n" + contents()).find(L"\r\n" + line + L"\r\n") != line.npos;
    }
    // Takes raw bytes, so that a test decides on the encoding and the line ends itself.
    void import(std::string_view bytes) {
        writeFile(settingsFile(), bytes);
        run("EinstellungenImportieren");
    }
    // For errors whose wording comes from the system: some reason must follow the prefix, whatever
    // it says. Taking the messages here also keeps tear-down from reporting them.
    void expectFailureShown() {
        const Messages shown = takeMessages();
        ASSERT_EQ(shown.size(), 1u);
        const std::wstring prefix = L"Ein Fehler ist aufgetreten: ";
        EXPECT_TRUE(shown[0].text.starts_with(prefix) && shown[0].text != prefix);
        EXPECT_EQ(shown[0].buttons, 16u);
    }
};

// Seven blocks of twelve rows make 84 entries, and the two notes bring them to 86.
TEST_F(SettingsFile, HoldsEightySixEntriesInOrderAndAnEmptyLine) {
    // Without any cells the export has to fall back on its defaults: False for an option, a zero
    // with two decimals for a number, and nothing for a text.
    settings().cells.clear();
    std::wstring expected;
    for (const wchar_t* block : {L"C4", L"F4", L"H4", L"F20", L"H20", L"F36", L"H36"})
        for (int row = 0; row < 12; ++row) {
            const Area first = Area::parse(block);
            const std::wstring cell = Area::cell(first.top + row, first.left).address();
            const bool isBoolean = cell == L"C8" || cell == L"C9" || cell == L"C11" || cell == L"C12";
            const bool isNumber = cell == L"C10" || cell == L"C15";
            expected += L"Einstellungen!" + cell + L'|';
            expected += (isBoolean ? L"False" : isNumber ? regional(L"0,00", L"0.00") : L"") + L"\r\n";
        }
    run("EinstellungenExportieren");
    EXPECT_EQ(contents(), expected + L"tabNotiz!C3|\r\ntabNotiz!C5|\r\n\r\n");
}

TEST_F(SettingsFile, OptionsAndNumbersFollowTheirRules) {
    // Only a real True or the exact words "Wahr" and "True" count as on. Lower-case "wahr" and the
    // number 1 are off.
    const std::pair<Variant, const wchar_t*> options[] = {{true, L"True"},   {L"Wahr", L"True"},  {L"True", L"True"},
                                                          {false, L"False"}, {L"wahr", L"False"}, {1.0, L"False"}};
    for (const auto& [value, text] : options) {
        settings()[L"C9"].value = value;
        run("EinstellungenExportieren");
        EXPECT_TRUE(hasLine(L"Einstellungen!C9|"s + text));
    }
    settings()[L"C10"].value = 12.5;
    // 0.125 is exact in binary and so a true tie: it goes to the even digit, 0.12, where rounding
    // up would give 0.13.
    settings()[L"C15"].value = 0.125;
    run("EinstellungenExportieren");
    EXPECT_TRUE(hasLine(L"Einstellungen!C10|" + regional(L"12,50", L"12.50")));
    EXPECT_TRUE(hasLine(L"Einstellungen!C15|" + regional(L"0,12", L"0.12")));
    // The other export writes to the same file, but without padding to two decimals.
    run("EinstellungenExportierenAlt");
    EXPECT_TRUE(hasLine(L"Einstellungen!C10|" + regional(L"12,5", L"12.5")));
}

TEST_F(SettingsFile, AwkwardTextsComeBackAsTheyWere) {
    // H31 and H36 hold lines that look like entries, one of them for H4, which must still come
    // back as "eins | zwei". H5, H6 and H7 must stay text: a formula result or the number 7 would
    // differ in type.
    const std::pair<const wchar_t*, std::wstring> cells[] = {{L"H8", L"Arzt\r\nWichtig! | Karte"},
                                                             {L"H31", L"a\r\nEinstellungen!H4|b"},
                                                             {L"H36", L"a\r\nFremd!A1|b"},
                                                             {L"H4", L"eins | zwei"},
                                                             {L"H5", L"=1+1"},
                                                             {L"H6", L"007"},
                                                             {L"H7", L"+49 30 123"},
                                                             {L"F20", L"a!b|c"},
                                                             {L"H20", L"Ωμέγα 日本 😀"},
                                                             {L"H21", L"a\r\nb | c"},
                                                             {L"H47", L"nur\nZeilenvorschub"}};
    // The third line looks like an entry for C4, which must nevertheless read BW after the import.
    const std::wstring note = L"a | b\r\nAchtung!C4|x\r\nEinstellungen!C4|BE\r\ntabNotiz!C3|y\r\n\r\n";
    for (const auto& [address, text] : cells)
        settings()[address].value = text;
    notes()[L"C3"].value = notes()[L"C5"].value = note;
    run("EinstellungenExportieren");

    restart();
    run("EinstellungenImportieren");
    for (const auto& [address, text] : cells)
        EXPECT_EQ(settings()[address].value, Variant{text});
    EXPECT_EQ(settings()[L"C4"].value, Variant{L"BW"});
    EXPECT_EQ(settings()[L"C8"].value, Variant{true});
    EXPECT_EQ(notes()[L"C3"].value, Variant{note});
    // The last entry in the file comes back with one line end more than it had; C3, with an entry
    // behind it, does not.
    EXPECT_EQ(notes()[L"C5"].value, Variant{note + L"\r\n"});
}

TEST_F(SettingsFile, ANoteThatFillsItsCellComesBack) {
    // 32767 characters are the most an Excel cell holds, so not even one line end may be added on
    // the way.
    const Variant full = std::wstring(32767, L'x');
    notes()[L"C5"].value = full;
    run("EinstellungenExportieren");
    restart();
    run("EinstellungenImportieren");
    EXPECT_TRUE(notes()[L"C5"].value == full);
}

TEST_F(SettingsFile, ImportReadsOtherEncodingsAndLineEnds) {
    // The first literal is split because the E of the sheet name would otherwise be read as a
    // further hex digit of \xBF. The second is not valid UTF-8 and is read in the ANSI code page.
    // In the third, text before the first entry and after the second "!" is ignored, a lone \r
    // ends a line, and lines within a value are joined by \r\n.
    const std::pair<const char*, const wchar_t*> cases[] = {{"\xEF\xBB\xBF"
                                                             "Einstellungen!H4|M\xC3\xA4rz\r\n",
                                                             L"März"},
                                                            {"Einstellungen!H4|Gr\xFC\xDF", L"Grüß"},
                                                            {"vorweg\r\nEinstellungen!H4!egal|a\rb\r", L"a\r\nb"}};
    for (const auto& [bytes, text] : cases) {
        import(bytes);
        EXPECT_EQ(settings()[L"H4"].value, Variant{text});
    }
}

TEST_F(SettingsFile, AnUnknownSheetEndsTheImportThere) {
    settings()[L"H5"].value = L"bleibt";
    import("Einstellungen!F4|davor\r\nFremd!A1|x\r\nEinstellungen!H5|danach\r\n");
    EXPECT_EQ(settings()[L"F4"].value, Variant{L"davor"});
    EXPECT_EQ(settings()[L"H5"].value, Variant{L"bleibt"});
    // Deleting fails while a handle without delete sharing is open.
    EXPECT_TRUE(DeleteFileW(settingsFile().c_str())) << "the file was left open";
}

TEST_F(SettingsFile, AFailedExportIsShownAndLeavesTheOldFile) {
    writeFile(settingsFile(), "alt");
    {
        // Others may only read meanwhile, so the export can't replace the file. The block ends the
        // hold before the next attempt.
        const auto inUse = holdOpen(settingsFile(), FILE_SHARE_READ);
        run("EinstellungenExportieren");
        expectFailureShown();
    }
    // The notes are the last entries, so this failure comes late in the export, and the old file
    // must still survive it.
    failCalls(L"tabNotiz", L"Range");
    run("EinstellungenExportieren");
    EXPECT_EQ(takeMessages(), (Messages{{L"Ein Fehler ist aufgetreten: Absichtlicher Fehler", 16}}));
    stopFailing();
    // C10 is written as a number, and a word can't be formatted as one.
    settings()[L"C10"].value = L"Wort";
    run("EinstellungenExportieren");
    expectFailureShown();
    EXPECT_EQ(contents(), L"alt");
    // Counts the file and its folder; a left-over file would make it 3. With the folder gone, the
    // next export has nowhere to write and must not create it.
    EXPECT_EQ(fs::remove_all(settingsFile().parent_path()), 2u) << "a temporary file was left";

    run("EinstellungenExportierenAlt");
    expectFailureShown();
    EXPECT_FALSE(fs::exists(settingsFile().parent_path()));
}

using WorkbookClose = SettingsFile;

TEST_F(WorkbookClose, SavesTheNotesAndWritesTheFileTwice) {
    // A lambda that serves as a plain function pointer can't capture, hence the statics. They
    // outlive the test, so the count is reset for a repeated run.
    static int writes;
    static const VexTable* real;
    writes = 0;
    real = realRuntime;
    runtime->writeTextFile = [](const wchar_t* path, BSTR text) { return ++writes, real->writeTextFile(path, text); };
    open();
    showPage(3);
    // The sheet loses only the blanks at the very ends, so the space before the line end stays in
    // C3. In the file, "zwei" also loses the space behind it.
    box(L"txtNotiz1") = L"  eins \r\n";
    box(L"txtNotiz2") = L" zwei \r\n\r\n ";
    excel->addIn.closeListeners.begin()->second();
    EXPECT_EQ(notes()[L"C3"].value, Variant{L"eins \r\n"});
    EXPECT_TRUE(hasLine(L"tabNotiz!C5|zwei"));
    EXPECT_EQ(form().get<host::MultiPage>(L"MPage1").value, 0);
    EXPECT_EQ(excel->addIn.saves, 1);
    EXPECT_EQ(writes, 2);

    // Even when the workbook is read-only, the notes must reach the file.
    excel->addIn.isReadOnly = true;
    box(L"txtNotiz2") = L"drei";
    excel->addIn.closeListeners.begin()->second();
    EXPECT_TRUE(hasLine(L"tabNotiz!C5|drei"));
}

TEST_F(WorkbookClose, WithoutAFormTheStoredNotesStay) {
    notes()[L"C3"].value = L"aus der Datei";
    run("EinstellungenExportieren");
    restart();
    // No form was opened, so there are no text boxes to take notes from; the stored note must
    // outlive both the restart and the closing.
    excel->closeAddIn();
    EXPECT_TRUE(hasLine(L"tabNotiz!C3|aus der Datei"));
    EXPECT_TRUE(hasLine(L"Einstellungen!C5|erika"));
}

TEST_F(WorkbookClose, WithoutTheSettingsSheetNothingIsDone) {
    excel->addIn.sheets->remove(settings());
    run("NotizenUndEinstellungenSpeichern");
    // The run may not load a form just to read its notes.
    EXPECT_TRUE(excel->forms.empty());
    EXPECT_FALSE(fs::exists(settingsFile()));
}

} // namespace
} // namespace test
