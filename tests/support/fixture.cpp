#include "tests/support/fixture.h"

#include "runtime/files.h"

#include <fstream>

namespace fs = std::filesystem;

bool vex::operator==(const Variant& a, const Variant& b) {
    if (a.type() != b.type())
        return false;
    switch (a.type()) {
    case VT_EMPTY:
    case VT_NULL:
        return true;
    case VT_ERROR:
        return a.raw().scode == b.raw().scode;
    case VT_DATE:
        // Dates are fractions of days; 1e-8 of a day is just under a millisecond and absorbs
        // rounding in the serial number.
        return std::abs(a.raw().date - b.raw().date) < 1e-8;
    default:
        return host::textOf(a) == host::textOf(b);
    }
}

void vex::PrintTo(const Variant& value, std::ostream* out) {
    *out << "type " << value.type();
    // Some values have no text; then the type alone is printed instead of the failure report
    // failing itself.
    attempt([&] { *out << " \"" << encode(host::textOf(value), CP_UTF8) << '"'; });
}

namespace test {
namespace {

// The module is never freed, so the table stays valid. The cast lets the fixture write to the
// scripted table; the real one is kept behind a pointer to const.
VexTable* tableOf(const Path& runtime) {
    const HMODULE module = LoadLibraryW(runtime.c_str());
    vex::checkWin32(module != nullptr);
    return const_cast<VexTable*>(vex::exported<VexTableExport>(module, VEXRUN_TABLE_EXPORT)());
}

/// Made once and kept loaded for the whole run.
struct Stage {
    Path root = fs::temp_directory_path() / L"zelvano-tests";
    Path folder = root / L"library";
    const VexTable* real = tableOf(productFolder / runtimeFileName);
    VexTable* scripted = nullptr;

    // Needs productFolder to be set, so the first Stage may be made only after main has read its
    // arguments. Clearing the root here removes what an earlier run left.
    Stage() {
        fs::remove_all(root);
        fs::create_directories(folder);
        for (const wchar_t* name : {host::Library::fileName, L"exports.tsv"})
            fs::copy_file(productFolder / name, folder / name);
        // Under the runtime's own name, so that the staged library finds this one beside it.
        fs::copy_file(builtFile(L"scripted_runtime.dll"), folder / runtimeFileName);
        scripted = tableOf(folder / runtimeFileName);
    }
};

// Only a yes/no question uses up a prepared answer. An error box with the buttons value 16 lacks
// that flag, gets IDOK and leaves the queue as it is.
int32_t answerMessage(const wchar_t* text, uint32_t buttons, const wchar_t* title) {
    script.messages.push_back({text, buttons, title ? title : L""});
    if (!(buttons & MB_YESNO) || script.answers.empty())
        return IDOK;
    const int answer = script.answers.front();
    script.answers.pop_front();
    return answer;
}

HRESULT noteProgram(const wchar_t* program, const wchar_t* argument, int32_t windowStyle) {
    EXPECT_EQ(windowStyle, SW_SHOWNORMAL);
    script.started.push_back(argument ? Texts{program, argument} : Texts{program});
    return S_OK;
}

} // namespace

Path productFolder;
Script script;

Path builtFile(const wchar_t* name) {
    return vex::folderOf(nullptr) + name;
}

std::wstring regional(const wchar_t* german, const wchar_t* american) {
    // The low ten bits of the locale hold the language: 0x407 gives 7, which is German.
    return PRIMARYLANGID(GetUserDefaultLCID()) == LANG_GERMAN ? german : american;
}

// Takes over the contents without copying them, so the caller must not clear the value afterwards.
Variant adopt(VARIANT value) {
    Variant owner;
    *owner.put() = value;
    return owner;
}

Variant arrayOf(const std::vector<Variant>& elements, LONG lower, VARTYPE type) {
    VARIANT raw{};
    raw.vt = VT_ARRAY | type;
    raw.parray = SafeArrayCreateVector(type, lower, static_cast<ULONG>(elements.size()));
    for (const Variant& element : elements)
        vex::Array{raw}.set(lower++, element);
    return adopt(raw);
}

Texts textsOf(const Variant& array) {
    const vex::Array elements{array.raw()};
    Texts texts;
    // Both bounds are inclusive. An empty array has its upper bound one below the lower, so the
    // loop does not run.
    for (auto index = elements.lower(); index <= elements.upper(); ++index)
        texts.push_back(host::textOf(elements[index]));
    return texts;
}

void writeFile(const Path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream{path, std::ios::binary} << bytes;
}

vex::KernelHandle holdOpen(const Path& path, DWORD sharing) {
    return vex::KernelHandle{CreateFileW(path.c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING, 0, nullptr)};
}

std::wstring clipboardText() {
    EXPECT_TRUE(OpenClipboard(nullptr));
    std::wstring text = L"(none)";
    // The clipboard keeps ownership of the block, so it is unlocked but not freed. "(none)" tells
    // a missing text from an empty one.
    if (const HANDLE block = GetClipboardData(CF_TEXT)) {
        text = vex::decode(static_cast<const char*>(GlobalLock(block)), CP_ACP).value();
        GlobalUnlock(block);
    }
    CloseClipboard();
    return text;
}

void PrintTo(const Message& message, std::ostream* out) {
    *out << vex::encode(L'"' + message.text + L"\" [" + message.title + L"] ", CP_UTF8) << message.buttons;
}

void LibraryTest::SetUp() {
    // Made by the first test and shared by the rest.
    static const Stage stage;
    staged = stage.folder;
    realRuntime = stage.real;
    // The whole table is copied anew, so an entry that an earlier test replaced does not carry
    // over.
    runtime = stage.scripted;
    *runtime = *realRuntime;
    runtime->now = [] { return script.now.serial(); };
    runtime->messageBox = answerMessage;
    runtime->shell = noteProgram;
    script = {};

    // The variables must point to the new profile before the launch, so that the library finds
    // this test's folders from the start.
    profile = stage.root / vex::randomName();
    fs::create_directories(settingsFile().parent_path());
    SetEnvironmentVariableW(L"USERPROFILE", profile.c_str());
    SetEnvironmentVariableW(L"APPDATA", (profile / L"AppData").c_str());
    SetEnvironmentVariableW(L"USERNAME", L"erika");
    launch(staged);
}

void LibraryTest::TearDown() {
    quit();
    EXPECT_EQ(takeMessages(), Messages{});
    // Emptied while being read, so that the next test is not blamed for them.
    EXPECT_EQ(std::exchange(host::monitor().violations, {}), Texts{});
}

void LibraryTest::launch(const Path& folder, const std::wstring& addInPath) {
    quit();
    objectsBefore_ = host::monitor().liveObjects;
    excel.emplace(folder.wstring() + L'\\', addInPath);
}

void LibraryTest::quit() {
    // Failures that a test injected must not hit the shutdown.
    stopFailing();
    if (!excel)
        return;
    // The library keeps the application and its workbook events for good; a reset takes the second from it.
    excel->forms.clear();
    const bool holdsApplication = excel->setThisWorkbook() == 1 || excel->application->referenceCount() > 1;
    excel->library.call<std::int32_t>("Dispatcher", nullptr, VARIANT{}, VARIANT{}, VARIANT{}, VEXRUN_DISPATCH_END);
    EXPECT_EQ(excel->application->referenceCount(), 1u + holdsApplication);
    excel.reset();
    // One object may remain: the application, if the library still holds it.
    EXPECT_EQ(host::monitor().liveObjects - objectsBefore_, holdsApplication) << "host objects have leaked";
}

void LibraryTest::failCalls(std::wstring object, std::wstring member) {
    host::monitor().intercept = [=](const host::Call& call) {
        if ((object.empty() || call.object == object) && call.member == member)
            host::raise(L"Absichtlicher Fehler");
    };
}

Texts LibraryTest::probed(const std::function<void()>& start) {
    const Path report = profile / vex::randomName();
    SetEnvironmentVariableW(L"ZELVANO_PROBE", report.c_str());
    start();
    // The report has its name a moment before the probe lets go of it.
    std::ifstream file{report};
    // Waits at most 1200 times 100 ms, which is two minutes; after that the list comes back empty.
    for (int waited = 0; waited < 1200 && !file.is_open(); ++waited) {
        Sleep(100);
        file.open(report);
    }
    Texts lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(vex::decode(line, CP_ACP).value());
    return lines;
}

void AddInTest::SetUp() {
    LibraryTest::SetUp();
    ASSERT_TRUE(excel->start());
}

void AddInTest::restart() {
    launch(staged);
    ASSERT_TRUE(excel->start());
}

host::Form& AddInTest::open() {
    run("KalenderStarten", nullptr);
    return form();
}

host::Control& AddInTest::day(int dayOfMonth) {
    // Six weeks of seven buttons; the first with the matching caption wins.
    for (int number = 1; number <= 42; ++number)
        if (button(number).caption == numbered(L"", dayOfMonth))
            return button(number);
    throw std::logic_error{"the grid does not show that day"};
}

// Rebuilding comes last, so that it sees both the new year and the new month.
void AddInTest::showMonth(int year, int month) {
    form().call("m_Jahr:let", static_cast<std::int16_t>(year));
    form().call("m_Monat:let", static_cast<std::int16_t>(month));
    form().call("KalenderAufbauen");
}

void FormTest::SetUp() {
    AddInTest::SetUp();
    open();
}

} // namespace test
