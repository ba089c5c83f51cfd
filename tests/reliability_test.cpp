/*
 * Puts the add-in under stress: single failing host calls, hundreds of sessions, garbled settings
 * files and random notes. The fixture fills settings and notes, lets the add-in write its file
 * once and keeps that as goodFile. The tests then compare cells, file contents, reference counts
 * and heap use with values taken beforehand. Restoring or clearing cells between rounds keeps one
 * round from hiding a loss in the next.
 */
#include "host/measuring.h"
#include "runtime/files.h"
#include "tests/support/fixture.h"

#include <random>

namespace test {
namespace {

// Goes by pointer size alone: a 32-bit build counts as emulated and gets fewer rounds.
constexpr bool isEmulated = sizeof(void*) == 4;

class Reliability : public AddInTest {
protected:
    void SetUp() override {
        AddInTest::SetUp();
        for (const auto& [cell, text] : precious)
            settings()[cell].value = text;
        // The line break and the bar also occur in the file's own syntax, so this note has to
        // survive both.
        notes()[L"C3"].value = L"erste\r\nNotiz | mit Strich";
        notes()[L"C5"].value = L"zweite Notiz";
        // The cells must be filled before this, because the session writes them to the file that
        // is then read as goodFile.
        open();
        close();
        goodFile = vex::readFile(settingsFile());
    }

    /// The lists and notes of a settings file.
    static std::string entriesOf(std::string file) {
        // If the entry is missing, find returns npos and the whole text is erased. The result is
        // then empty and differs from that of a good file.
        file.erase(0, file.find("Einstellungen!F4|"));
        return file.erase(file.find_last_not_of("\r\n") + 1);
    }

    const std::map<std::wstring, std::wstring> precious{{L"F4", L"20.03.2025"},   {L"H4", L"Termin"},
                                                        {L"F31", L"example.com"}, {L"H31", L"Adresse"},
                                                        {L"F47", L"C:\\a.txt"},   {L"H47", L"Datei"}};
    std::string goodFile;
    // The fixed seed gives each test the same sequence on every run, so a failing round can be
    // repeated.
    std::mt19937 random{2025};
};

TEST_F(Reliability, AnyOneHostCallMayFailWithoutALeakOrALoss) {
    // One failing call may keep the form from appearing at all; the session then ends early, and
    // the checks after it still apply.
    const auto session = [&] {
        run("KalenderStarten", nullptr);
        if (excel->forms.empty())
            return;
        form().get<host::Container>(L"fraKal").activeControl = &button(20);
        button(20).raiseEvent(L"Click");
        close();
    };
    host::Monitor& monitor = host::monitor();
    const auto before = monitor.calls;
    // An undisturbed run first counts the host calls of a session; the loop then lets each of them
    // fail in turn.
    session();
    const auto callsInASession = monitor.calls - before;
    const long references = monitor.references;
    const auto cells = settings().cells;

    for (std::size_t failing = 1; failing <= callsInASession; failing += isEmulated ? 53 : 1) {
        SCOPED_TRACE(failing);
        // The target is fixed when the lambda is made: with 1000 calls so far and failing at 3,
        // the call that brings the count to 1003 raises, and the others go through.
        monitor.intercept = [&monitor, at = monitor.calls + failing](const host::Call&) {
            if (monitor.calls == at)
                host::raise(L"Absichtlicher Fehler");
        };
        session();
        stopFailing();
        ASSERT_LE(takeMessages().size(), 1u);
        ASSERT_EQ(monitor.references, references);
        ASSERT_EQ(entriesOf(vex::readFile(settingsFile())), entriesOf(goodFile));
        for (const auto& [cell, text] : precious)
            ASSERT_EQ(settings()[cell].value, Variant{text});
        // Each pass has to start from the same cells and file, whatever the session before wrote.
        settings().cells = cells;
        writeFile(settingsFile(), goodFile);
    }
}

TEST_F(Reliability, OpeningAndClosingHundredsOfTimesGrowsNothing) {
    const auto cycle = [&](int times) {
        for (int i = 0; i < times; ++i) {
            open();
            day(10).click();
            close();
        }
    };
    cycle(20); // fills the caches of OLE and the heap
    const long objects = host::monitor().liveObjects;
    const std::size_t heap = host::heapInUse();
    // The heap may grow by less than 16 bytes a cycle: 9600 bytes over 600 cycles, or 4800 over
    // 300. The object count has no such allowance.
    constexpr int cycles = isEmulated ? 300 : 600;
    cycle(cycles);
    EXPECT_EQ(host::monitor().liveObjects, objects);
    // One block lost in each cycle would be at least this much.
    EXPECT_LT(host::heapInUse(), heap + cycles * 16);
}

TEST_F(Reliability, TheImportSurvivesThousandsOfGarbledFiles) {
    // The zero byte needs its length spelled out, since a string_view made from the bare literal
    // would end before it.
    const std::string_view splinters[] = {
        "|",          "!",    "\r",           "\n",       "\r\n",         {"\0", 1},
        "=",          "\xFF", "\xEF\xBB\xBF", "tabNotiz", "tabNotiz!C3|", "Einstellungen!",
        "99999999999"};
    const long references = host::monitor().references;
    int complete = 0;
    constexpr int rounds = isEmulated ? 2000 : 5000;
    for (int round = 0; round < rounds; ++round) {
        std::string file = goodFile;
        // Makes one to six edits. The check for an empty file also guards the remainder below,
        // which is undefined for a size of 0.
        for (auto edits = random() % 6 + 1; edits > 0 && !file.empty(); --edits) {
            const std::size_t at = random() % file.size();
            // One edit in eight may cut up to 1999 bytes, the others at most two. A cut of 0 only
            // inserts, and replace stops at the end of the file.
            const std::size_t cut = random() % 8 == 0 ? random() % 2000 : random() % 3;
            file.replace(at, cut, splinters[random() % std::size(splinters)]);
        }
        writeFile(settingsFile(), file);
        // The cell is emptied so that a value found after the import can only have come from the
        // file.
        notes()[L"C5"].value = {};
        run("EinstellungenImportieren");
        complete += !notes()[L"C5"].value.isEmpty();
        ASSERT_EQ(host::monitor().references, references) << round;
        ASSERT_EQ(vex::readFile(settingsFile()), file) << round;
    }
    // With 5000 rounds, between 251 and 4749 must bring the note back. Outside that range the
    // garbling would be too mild or too harsh to test both paths.
    EXPECT_GT(complete, rounds / 20);
    EXPECT_LT(complete, rounds - rounds / 20) << "the files are to be both readable and not";
}

TEST_F(Reliability, RandomNotesMakeTheRoundTrip) {
    // Some pieces imitate the start of a new entry in the file, so a note can look like a setting
    // or another note.
    const wchar_t* const pieces[] = {L"|",
                                     L"!",
                                     L"\r\n",
                                     L"\n",
                                     L"=",
                                     L" ",
                                     L"ä",
                                     L"日",
                                     L"😀",
                                     L"'x",
                                     L"\t",
                                     L"007",
                                     L"\r\nEinstellungen!C4|",
                                     L"\r\ntabNotiz!C3|",
                                     L"\r\nFremd!A1|"};
    // The brackets keep a note from being empty and from starting or ending with a blank, a line
    // break or an apostrophe.
    const auto randomNote = [&] {
        std::wstring note = L"[";
        for (auto length = random() % 30; length > 0; --length)
            note += pieces[random() % std::size(pieces)];
        return note + L"]";
    };
    open();
    for (int round = 0; round < 300; ++round) {
        const Texts typed{box(L"txtNotiz1") = randomNote(), box(L"txtNotiz2") = randomNote()};
        run("NotizenUndEinstellungenSpeichern");
        // Empties the cells, so that the boxes can only be filled again from the file.
        notes()[L"C3"].value = notes()[L"C5"].value = {};
        run("EinstellungenImportieren");
        form().call("LadeNotizen");
        ASSERT_EQ((Texts{box(L"txtNotiz1"), box(L"txtNotiz2")}), typed);
        // A note may contain a line that looks like an entry for this very cell; it must stay text
        // and not change the setting.
        ASSERT_EQ(settings()[L"C4"].value, Variant{L"BW"});
    }
}

} // namespace
} // namespace test
