// What the tests share: a scratch profile, a scripted runtime, and the stand-in with the built library in it.
#pragma once

#include "host/excel.h"
#include "runtime/array.h"
#include "runtime/text.h"
#include "runtime/vexrun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>

namespace vex {
/// The same type and the same value.
bool operator==(const Variant& a, const Variant& b);
void PrintTo(const Variant& value, std::ostream* out);
} // namespace vex

namespace test {

using namespace std::chrono;
using namespace std::string_literals;
using Path = std::filesystem::path;
using Texts = std::vector<std::wstring>;
using host::Area;
using vex::Date;
using vex::numbered;
using vex::Variant;

/// Where the library under test was built.
extern Path productFolder;
/// A helper that was built beside the tests.
Path builtFile(const wchar_t* name);
inline const Path runtimeFileName = sizeof(void*) == 8 ? L"vexrun_64.dll" : L"vexrun_32.dll";

inline const Variant errorValue = Variant::error(static_cast<SCODE>(0x800A07DF));

/// The one that fits the regional settings of this run.
std::wstring regional(const wchar_t* german, const wchar_t* american);

inline Date on(year_month_day day, seconds time = {}) {
    return {day, time};
}

Variant adopt(VARIANT value);
/// An array of `type` whose first element has the index `lower`.
Variant arrayOf(const std::vector<Variant>& elements, LONG lower = 1, VARTYPE type = VT_VARIANT);
Texts textsOf(const Variant& array);
void writeFile(const Path& path, std::string_view bytes);
/// Keeps a file open for reading, as another program would.
vex::KernelHandle holdOpen(const Path& path, DWORD sharing);
std::wstring clipboardText();

struct Message {
    std::wstring text;
    unsigned buttons;
    std::wstring title{};
    bool operator==(const Message&) const = default;
};
using Messages = std::vector<Message>;
void PrintTo(const Message& message, std::ostream* out);

/// What the scripted runtime answers and has seen.
struct Script {
    Date now = on(2025y / March / 15, 14h + 5min + 9s);
    /// For the questions to come.
    std::deque<int> answers;
    Messages messages;
    /// Programs and their arguments.
    std::vector<Texts> started;
};
extern Script script;

/// The library is loaded but not started. At the end no reference may have leaked,
/// no rule of the host been broken, and no message gone unchecked.
class LibraryTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Quits and starts another Excel, whose add-in workbook is as new. The profile stays.
    void launch(const Path& folder, const std::wstring& addInPath = LR"(C:\AddIns\Zelvano.xlam)");
    void quit();

    void run(std::string_view key, auto... arguments) { excel->library.call(key, arguments...); }
    Variant ask(std::string_view key, auto... arguments) {
        return adopt(excel->library.call<VARIANT>(key, arguments...));
    }

    host::Worksheet& settings() { return excel->addIn.sheet(L"Einstellungen"); }
    host::Worksheet& notes() { return excel->addIn.sheet(L"tabNotiz"); }
    Path settingsFile() const { return profile / L"Documents" / L"ZVNEinstellungen.txt"; }
    static Messages takeMessages() { return std::exchange(script.messages, {}); }

    /// Makes every such call fail from now on; an empty text stands for any object.
    static void failCalls(std::wstring object, std::wstring member);
    static void stopFailing() { host::monitor().intercept = {}; }

    /// Has the next probe.exe report, runs `start`, and answers the probe's path and arguments.
    Texts probed(const std::function<void()>& start);

    /// Holds the library with the scripted runtime beside it.
    Path staged;
    Path profile;
    /// The scripted runtime's table, free to change, and the real one.
    VexTable* runtime = nullptr;
    const VexTable* realRuntime = nullptr;
    std::optional<host::Excel> excel;

private:
    long objectsBefore_ = 0;
};

/// The add-in is open.
class AddInTest : public LibraryTest {
protected:
    void SetUp() override;
    /// Quits, and opens the add-in in another Excel.
    void restart();

    /// Starts the calendar as the ribbon does.
    host::Form& open();
    host::Form& form() { return *excel->forms.at(0); }
    void close() { excel->unload(form()); }

    host::Control& control(std::wstring_view name) { return form().get(name); }
    host::ListBox& list(std::wstring_view name) { return form().get<host::ListBox>(name); }
    std::wstring& box(std::wstring_view name) { return form().get<host::TextBox>(name).text; }
    void check(std::wstring_view name, bool on) { form().get<host::CheckBox>(name).set(on); }
    void click(std::wstring_view name) { control(name).click(); }
    void showPage(int page) { form().get<host::MultiPage>(L"MPage1").value = page; }

    host::Control& button(int number) { return control(numbered(L"d", number)); }
    /// The button that shows this day of the month.
    host::Control& day(int dayOfMonth);
    void showMonth(int year, int month);
};

/// The calendar is shown.
class FormTest : public AddInTest {
protected:
    void SetUp() override;
};

} // namespace test
