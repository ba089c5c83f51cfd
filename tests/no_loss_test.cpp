// The sheets and the settings file are two copies of what the user stored. The worse must never replace the better.
#include "runtime/files.h"
#include "tests/support/fixture.h"

namespace test {
namespace {

namespace fs = std::filesystem;

constexpr DWORD noSharing = 0, fullSharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

/// The workbook and the file both hold the note "alt" and one date, and the calendar is closed.
class NoLoss : public AddInTest {
protected:
    void SetUp() override {
        AddInTest::SetUp();
        runtime->steadySeconds = [] { return clock += 0.2, whileWaiting(), clock; };
        beginAgain();
    }
    void TearDown() override {
        whileWaiting = [] {};
        AddInTest::TearDown();
    }
    void beginAgain() {
        fs::remove_all(settingsFile().parent_path());
        fs::create_directory(settingsFile().parent_path());
        saved_.clear();
        nextExcel();
        settings()[L"F4"].value = L"20.03.2025";
        settings()[L"H4"].value = L"Termin";
        open();
        closeWithNote(L"alt");
    }

    /// Ends this Excel without a word to the add-in, and starts one on the workbook as it was last saved.
    void nextExcel() {
        restart();
        for (const auto& [name, cells] : saved_)
            excel->addIn.sheet(name).cells = cells;
        excel->addIn.onSave = [this] {
            for (const host::Worksheet* sheet : {&settings(), &notes()})
                saved_[sheet->name] = sheet->cells;
        };
    }
    void closeWithNote(const wchar_t* text) {
        box(L"txtNotiz1") = text;
        close();
    }
    std::wstring noteAtStart() {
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

TEST_F(NoLoss, AFileThatCouldNotBeReplacedWinsAgainOnlyOnceItHasChanged) {
    for (const auto& [sharing, quits] : {std::pair{fullSharing, false}, {noSharing, true}}) {
        beginAgain();
        open();
        box(L"txtNotiz1") = L"neu";
        {
            const auto held = hold(sharing);
            quits ? excel->closeAddIn() : close();
        }
        expectFailuresThatNameTheFile(2);
        EXPECT_TRUE(quits || noteAtStart() == L"neu");
        editFile("14:05:09", "16:00:00"); // a second Excel that was only started and quit
        nextExcel();
        EXPECT_EQ(noteAtStart(), L"neu");
        editFile("C3|alt", "C3|fremd");
        EXPECT_EQ(noteAtStart(), L"fremd");
        editFile("C3|fremd", "C3|alt");
        EXPECT_EQ(noteAtStart(), L"alt");
        EXPECT_EQ(otherFiles().size(), 0u);
    }
}

TEST_F(NoLoss, AFileThatIsHeldIsWaitedForButUnderASecond) {
    const auto holdFor = [&](
                             double time, DWORD sharing, std::function<void()> lastAct = [] {}) {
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

    const std::string theirs = replaced(file(), "C3|neu", "C3|inzwischen");
    holdFor(0.5, fullSharing, [&] { writeFile(settingsFile(), theirs); });
    run("EinstellungenExportieren");
    expectKept(theirs);

    holdFor(1, fullSharing);
    run("EinstellungenExportieren");
    expectFailuresThatNameTheFile(1);
}

TEST_F(NoLoss, AFileThatWasNeverReadAndCannotBeReplacedIsImportedNextTime) {
    for (const DWORD sharingAtClose : {noSharing, fullSharing}) {
        beginAgain();
        editFile("C3|alt", "C3|fremd");
        auto held = hold(noSharing);
        open();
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
    for (const auto& [from, to] :
         {std::pair{"14:05:09", "16:00:00"}, {"C4|BW", "C4|HH"}, {"C5|\r\n\r\n", "C5|\r\n\r\n\r\n"}}) {
        open();
        editFile(from, to);
        closeWithNote(L"alt");
    }
    editFile("C3|alt", "C3|abwechselnd");
    open();
    closeWithNote(L"neu");
    nextExcel();
    run("EinstellungenExportieren"); // unread, but the very same
    EXPECT_EQ(takeMessages(), Messages{});
    EXPECT_EQ(otherFiles().size(), 0u);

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
        excel->closeAddIn();
        EXPECT_EQ(excel->addIn.saves, 1);
        expectFailuresThatNameTheFile(2);
    }
}

TEST_F(NoLoss, WhatIsTypedAfterACancelledQuitIsStored) {
    open();
    excel->addIn.closeListeners.begin()->second();
    closeWithNote(L"neu");
    nextExcel();
    EXPECT_EQ(noteAtStart(), L"neu");
}

} // namespace
} // namespace test
