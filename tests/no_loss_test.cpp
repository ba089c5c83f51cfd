// The sheets and the settings file are two copies of what the user stored. The worse must never replace the better.
#include "runtime/files.h"
#include "tests/support/fixture.h"

namespace test {
namespace {

namespace fs = std::filesystem;

// noSharing blocks every other open, reading included. fullSharing lets the file be read, but in
// these tests it still keeps it from being replaced.
constexpr DWORD noSharing = 0, fullSharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// A high surrogate without its partner. A cell can hold it, but UTF-8 has no form for it.
const std::wstring halfAnEmoji{L'a', 0xD83D};

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, or a replacement that contains the searched
    // text, such as the added line break for C5, would never end. An empty search text never ends
    // either. Text that is not found changes nothing, without a word.
    for (std::size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

/// The workbook and the file both hold the note "alt" and one date, and the calendar is closed.
class NoLoss : public AddInTest {
protected:
    void SetUp() override {
        AddInTest::SetUp();
        // Each reading of the clock moves it on by 0.2 seconds and runs whileWaiting, so waits
        // cost no real time and a test can act in the middle of one.
        runtime->steadySeconds = [] { return clock += 0.2, whileWaiting(), clock; };
        beginAgain();
    }
    void TearDown() override {
        // Lets go of handles and references the last function captured before the base class
        // cleans up.
        whileWaiting = [] {};
        AddInTest::TearDown();
    }
    void beginAgain() {
        fs::remove_all(settingsFile().parent_path());
        fs::create_directory(settingsFile().parent_path());
        // nextExcel copies saved_ into the new workbook, so it must be emptied first. The close at
        // the end then fills workbook and file alike.
        saved_.clear();
        nextExcel();
        settings()[L"F4"].value = L"20.03.2025";
        settings()[L"H4"].value = L"Termin";
        open();
        closeWithNote(L"alt");
    }

    /// Ends this Excel without a word to the add-in, and starts one on the workbook as it was last saved.
    void nextExcel() {
        // Works like a crash: only the cells that onSave copied reach the new workbook, and the
        // rest is lost.
        restart();
        for (const auto& [name, cells] : saved_)
            excel->addIn.sheet(name).cells = cells;
        excel->addIn.onSave = [this] {
            for (const host::Worksheet* sheet : {&settings(), &notes()})
                saved_[sheet->name] = sheet->cells;
        };
    }
    void startAndQuitASecondExcel() {
        restart();
        // This Excel gets neither the saved cells nor an onSave, so it leaves saved_ alone and
        // acts on the settings file.
        excel->addIn.isReadOnly = true;
        excel->closeAddIn();
    }
    void closeWithNote(const wchar_t* text) {
        box(L"txtNotiz1") = text;
        close();
    }
    std::wstring noteAtStart() {
        // Drops the form without closing it, so that nothing is stored before the file is read
        // again.
        excel->forms.clear();
        open();
        return box(L"txtNotiz1");
    }

    std::string file() { return vex::readFile(settingsFile()); }
    void editFile(std::string_view from, std::string_view to) { writeFile(settingsFile(), replaced(file(), from, to)); }
    vex::KernelHandle hold(DWORD sharing) { return holdOpen(settingsFile(), sharing); }
    std::vector<Path> otherFiles() {
        std::vector<Path> others{fs::directory_iterator{settingsFile().parent_path()}, {}};
        std::erase(others, settingsFile());
        return others;
    }

    void expectFailuresThatNameTheFile(std::size_t count) {
        const Messages shown = takeMessages();
        EXPECT_EQ(shown.size(), count);
        for (const Message& message : shown)
            EXPECT_TRUE(message.text.starts_with(L"Ein Fehler ist aufgetreten: ") && message.buttons == 16 &&
                        message.text.find(settingsFile()) != message.text.npos);
    }
    /// One message, which names the one file that holds `bytes`.
    void expectKept(const std::string& bytes) {
        const Messages shown = takeMessages();
        auto copies = otherFiles();
        // The copy is found by its bytes, whatever its name, so two copies with the same contents
        // would fail the check.
        std::erase_if(copies, [&](const Path& copy) { return vex::readFile(copy) != bytes; });
        ASSERT_EQ(copies.size(), 1u);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown[0].text.find(copies[0]), std::wstring::npos);
        EXPECT_FALSE(GetFileAttributesW(copies[0].c_str()) & FILE_ATTRIBUTE_HIDDEN);
    }

    static inline double clock = 0;
    static inline std::function<void()> whileWaiting = [] {};

private:
    std::map<std::wstring, decltype(host::Worksheet::cells)> saved_;
};

TEST_F(NoLoss, AFileThatCouldNotBeReplacedWinsAgainOnlyOnceItsNotesOrEntriesHaveChanged) {
    const std::tuple<DWORD, bool, std::wstring> cases[] = {{fullSharing, false, L""},
                                                           {noSharing, true, L""},
                                                           {noSharing, true, halfAnEmoji},
                                                           {noSharing, true, L"Leerzeile \r\n \r\n"}};
    // While the file is held, neu reaches only the workbook. The second Excel then writes the file
    // with a later time and another height, and C4 is changed too, yet neu still wins, because no
    // note or entry differs from the outdated file. fremd does differ and wins. From then on the
    // file counts as current, so even a return to alt is imported.
    for (const auto& [sharing, quits, secondNote] : cases) {
        SCOPED_TRACE(secondNote.size());
        beginAgain();
        open();
        click(L"lbl_Register_onoff"); // the next form to close stores another height
        box(L"txtNotiz2") = secondNote;
        close();
        open();
        box(L"txtNotiz1") = L"neu";
        {
            const auto held = hold(sharing);
            quits ? excel->closeAddIn() : close();
        }
        expectFailuresThatNameTheFile(2);
        EXPECT_TRUE(quits || noteAtStart() == L"neu");
        ASSERT_NE(file().find("C15|525"), std::string::npos);
        script.now = on(2025y / March / 15, 16h);
        startAndQuitASecondExcel();
        ASSERT_NE(file().find("C15|225"), std::string::npos);
        editFile("C4|BW", "C4|HH");
        nextExcel();
        EXPECT_EQ(noteAtStart(), L"neu");
        editFile("C3|alt", "C3|fremd");
        EXPECT_EQ(noteAtStart(), L"fremd");
        editFile("C3|fremd", "C3|alt");
        EXPECT_EQ(noteAtStart(), L"alt");
        EXPECT_EQ(otherFiles().size(), 0u);
    }
}

TEST_F(NoLoss, AFileThatWouldHaveBeenReplacedWithoutACopyIsOutdatedToo) {
    // Neither edit calls for a copy, so a successful close would have overwritten it. After a
    // failed one the workbook must win as well, although the file is no longer the one that was
    // read.
    for (const auto& [from, to] : {std::pair{"C4|BW", "C4|HH"}, {"H4|Termin", "H4|"}}) {
        SCOPED_TRACE(from);
        beginAgain();
        open();
        editFile(from, to);
        {
            const auto held = hold(fullSharing);
            closeWithNote(L"neu");
        }
        expectFailuresThatNameTheFile(2);
        nextExcel();
        EXPECT_EQ(noteAtStart(), L"neu");
    }
}

TEST_F(NoLoss, ARestoredBackupWinsOnceAnExportHasSucceeded) {
    const std::string backup = file();
    open();
    box(L"txtNotiz1") = L"neu";
    {
        const auto held = hold(fullSharing);
        run("NotizenUndEinstellungenSpeichern");
    }
    expectFailuresThatNameTheFile(1);
    // The failed save marks the file as outdated. A successful export has to lift that mark, or
    // the backup with its old note alt would be passed over.
    run("EinstellungenExportieren");
    writeFile(settingsFile(), replaced(backup, "C4|BW", "C4|HH"));
    nextExcel();
    EXPECT_EQ(noteAtStart(), L"alt");
    EXPECT_EQ(settings()[L"C4"].value, Variant{L"HH"});
}

TEST_F(NoLoss, AFileThatIsHeldIsWaitedForButUnderASecond) {
    const auto holdFor = [&](
                             double time, DWORD sharing, std::function<void()> lastAct = [] {}) {
        // With 0.5, readings come after 0.2, 0.4 and 0.6 seconds, and the third lets go. exchange
        // empties the shared handle, so lastAct runs once. The old handle closes at the end of the
        // condition, before lastAct writes to the file.
        whileWaiting = [until = clock + time, held = std::make_shared<vex::KernelHandle>(hold(sharing)), lastAct] {
            if (clock > until && std::exchange(*held, {}))
                lastAct();
        };
    };
    editFile("C3|alt", "C3|fremd");
    holdFor(0.5, noSharing);
    EXPECT_EQ(noteAtStart(), L"fremd");
    holdFor(0.5, fullSharing);
    closeWithNote(L"neu");
    EXPECT_NE(file().find("C3|neu"), std::string::npos);

    // The file changes while the export waits, so the first look no longer counts: the bytes found
    // at the end must be kept, and no copy of the earlier ones may remain.
    for (const char* noteAtFirstLook : {"C3|neu", "C3|ungelesen"}) {
        const std::string theirs = replaced(file(), "C3|neu", "C3|inzwischen");
        editFile("C3|neu", noteAtFirstLook);
        holdFor(0.5, fullSharing, [&] { writeFile(settingsFile(), theirs); });
        run("EinstellungenExportieren");
        expectKept(theirs);
        ASSERT_EQ(otherFiles().size(), 1u);
        fs::remove(otherFiles()[0]);
    }

    holdFor(1, fullSharing);
    run("EinstellungenExportieren");
    expectFailuresThatNameTheFile(1);
}

TEST_F(NoLoss, AScannerThatHoldsEachNewFileMakesAnExportLeaveNothingBehind) {
    static const VexTable* real;
    real = realRuntime;
    // The scanner gets hold of a file as soon as it is written, before the export can take its
    // next step.
    runtime->writeTextFile = [](const wchar_t* path, BSTR text) {
        const HRESULT result = real->writeTextFile(path, text);
        return whileWaiting(), result;
    };
    constexpr double briefly = 0.3, tooLong = 1.5;
    for (const auto& [time, isUnread] :
         {std::pair{briefly, false}, {briefly, true}, {tooLong, false}, {tooLong, true}}) {
        SCOPED_TRACE(testing::Message{} << time << ' ' << isUnread);
        beginAgain();
        if (isUnread)
            editFile("C3|alt", "C3|fremd");
        const std::string before = file();
        notes()[L"C3"].value = L"neu";

        std::map<Path, std::pair<double, vex::KernelHandle>> scanned;
        whileWaiting = [&] {
            // FILE_SHARE_READ alone forbids renaming and deleting. Entries stay in the map after
            // their release, so each path is held once.
            for (const Path& path : otherFiles())
                if (!scanned.contains(path))
                    scanned[path] = {clock + time, holdOpen(path, FILE_SHARE_READ)};
            for (auto& [path, scan] : scanned)
                if (auto& [until, held] = scan; clock > until)
                    held.reset();
        };
        run("EinstellungenExportieren");
        // The function refers to locals of this round and must not outlive them.
        whileWaiting = [] {};

        const bool succeeds = time == briefly;
        EXPECT_EQ(scanned.size(), 1u + isUnread) << "the new file and the copy are each written once";
        // Success leaves just the copy of an unread file. Failure leaves neither copy nor new
        // file, and the old file byte for byte.
        EXPECT_EQ(otherFiles().size(), succeeds && isUnread ? 1u : 0u);
        EXPECT_TRUE(succeeds ? file().find("C3|neu") != std::string::npos : file() == before);
        if (succeeds && isUnread)
            expectKept(before);
        else
            expectFailuresThatNameTheFile(succeeds ? 0 : 1);
    }
}

TEST_F(NoLoss, AFileThatWasNeverReadAndCannotBeReplacedIsImportedNextTime) {
    // The add-in never saw fremd, so a failed replacement must not mark this file as outdated, and
    // the next start imports it.
    for (const DWORD sharingAtClose : {noSharing, fullSharing}) {
        beginAgain();
        editFile("C3|alt", "C3|fremd");
        auto held = hold(noSharing);
        open();
        // The exclusive handle must go first, or the second open would fail.
        held.reset();
        held = hold(sharingAtClose);
        close();
        held.reset();
        expectFailuresThatNameTheFile(2);
        EXPECT_EQ(otherFiles().size(), 0u);
        nextExcel();
        EXPECT_EQ(noteAtStart(), L"fremd");
    }
}

TEST_F(NoLoss, AnUnreadFileIsKeptBesideTheNewOne) {
    const std::string good = file();
    std::string wide = "\xFF\xFE";
    for (const char c : good)
        wide += {c, '\0'};
    enum Trouble { none, lockedAtStart, hidden };
    const std::pair<std::string, Trouble> cases[] = {{good, lockedAtStart},
                                                     {replaced(good, "alt", "versteckt"), hidden},
                                                     {wide, none},
                                                     {replaced(good, "\r\n", "\n"), none},
                                                     {replaced(good, "Einstellungen!F4|", "Einstellungem!F4|"), none},
                                                     {replaced(good, "tabNotiz!C3", "tabNotis!C3"), none}};
    // The folder is not emptied between cases, so each must add exactly one copy. Locked, hidden,
    // in another encoding, with bare line feeds or with an unknown key, the file counts as unread.
    for (std::size_t copies = 0; const auto& [bytes, trouble] : cases) {
        SCOPED_TRACE(copies);
        restart(); // as after a new set-up
        writeFile(settingsFile(), bytes);
        if (trouble == hidden)
            SetFileAttributesW(settingsFile().c_str(), FILE_ATTRIBUTE_HIDDEN);
        if (trouble == lockedAtStart) {
            const auto held = hold(noSharing);
            open();
        }
        excel->closeAddIn();
        expectKept(bytes);
        EXPECT_EQ(otherFiles().size(), ++copies);
        EXPECT_NE(file(), bytes);
    }
}

TEST_F(NoLoss, OnlyNotesAndEntriesThatASecondExcelStoredMeanwhileCallForACopy) {
    // A later time, another setting or one more line break at the end of a note is overwritten
    // without a copy.
    for (const auto& [from, to] :
         {std::pair{"14:05:09", "16:00:00"}, {"C4|BW", "C4|HH"}, {"C5|\r\n\r\n", "C5|\r\n\r\n\r\n"}}) {
        open();
        editFile(from, to);
        closeWithNote(L"alt");
    }
    editFile("C3|alt", "C3|abwechselnd");
    open();
    box(L"datInfo1") = halfAnEmoji; // which the file cannot hold as it is
    form().call("DatumslisteSpeichern");
    closeWithNote(L"neu");
    nextExcel();
    run("EinstellungenExportieren"); // unread, but the very same
    EXPECT_EQ(takeMessages(), Messages{});
    EXPECT_EQ(otherFiles().size(), 0u);

    // The edit comes after open has read the file, so closing would wipe out a note or entry the
    // add-in has never seen.
    for (const auto& [from, to] : {std::pair{"C3|neu", "C3|fremd"}, {"H47|", "H47|fremd"}}) {
        open();
        editFile(from, to);
        const std::string theirs = file();
        close();
        expectKept(theirs);
    }
}

TEST_F(NoLoss, ASavedListOutlastsACrashThoughTheFileIsHeld) {
    open();
    {
        const auto held = hold(fullSharing);
        // Each save must reach the saved workbook at once, since nextExcel carries over nothing
        // else.
        for (const wchar_t* info : {L"neu", L"neuer"}) {
            box(L"datInfo1") = info;
            form().call("DatumslisteSpeichern");
        }
    }
    expectFailuresThatNameTheFile(2);
    nextExcel();
    open();
    EXPECT_EQ(box(L"datInfo1"), L"neuer");
}

TEST_F(NoLoss, QuittingSavesOnceAndExportsTwice) {
    for (const bool isShown : {false, true}) {
        nextExcel();
        fs::remove_all(settingsFile().parent_path()); // so that each export shows
        if (isShown)
            open();
        // With the folder gone, each export fails with one message, so two messages mean two
        // exports.
        excel->closeAddIn();
        EXPECT_EQ(excel->addIn.saves, 1);
        expectFailuresThatNameTheFile(2);
    }
}

TEST_F(NoLoss, WhatIsTypedOrMovedAfterACancelledQuitIsStored) {
    open();
    // Raises the close event while Excel stays open, as when the quit is cancelled afterwards.
    // Later changes must still be stored.
    excel->addIn.closeListeners.begin()->second();
    closeWithNote(L"neu");
    nextExcel();
    EXPECT_EQ(noteAtStart(), L"neu");

    excel->addIn.closeListeners.begin()->second();
    form().left = 77;
    close();
    nextExcel();
    EXPECT_EQ(open().left, 77);
}

} // namespace
} // namespace test
