// Has Excel make Zelvano.xlam, beside this program, from the base workbook and the stubs in the folder "addin".
#include "runtime/files.h"
#include "runtime/text.h"
#include "workbook/setup/project.h"

#include <cstdio>

namespace setup {
namespace {

namespace fs = std::filesystem;
using vex::Object;

void say(const std::wstring& text) {
    const std::wstring line = text + L'\n';
    DWORD written = 0;
    // Writing to the console fails when the output goes to a file or a pipe; the line is then
    // written there as UTF-8.
    if (!WriteConsoleW(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written,
                       nullptr))
        std::fputs(vex::encode(line, CP_UTF8).c_str(), stdout);
    std::fflush(stdout);
}

// Gives an empty text at the end of input, which the question about replacing treats as a no.
std::string readLine() {
    char line[80]{};
    return std::fgets(line, sizeof line, stdin) ? line : "";
}

[[noreturn]] void giveUp(const std::wstring& reason) {
    throw vex::Error{E_FAIL, reason};
}

/// An Excel of our own, unseen, which quits without saving at the end of the scope.
class HiddenExcel : public Object {
public:
    HiddenExcel() : Object{start()} {}
    HiddenExcel(const HiddenExcel&) = delete;
    ~HiddenExcel() {
        // An error that left a destructor could end the program, so a failing Quit is ignored.
        vex::attempt([this] { call(L"Quit"); });
    }

private:
    static Object start() {
        Object excel;
        if (!vex::attempt([&] { excel = create(L"Excel.Application", CLSCTX_LOCAL_SERVER); }))
            giveUp(L"Microsoft Excel ist nicht installiert oder lässt sich nicht starten.");
        return excel;
    }
};

// Excel refuses these objects while access to the VBA project is switched off, so a failure here
// is turned into instructions for the user.
Object componentsOf(const Object& workbook) {
    Object components;
    if (!vex::attempt([&] { components = workbook.child(L"VBProject").child(L"VBComponents"); }))
        giveUp(L"Excel verweigert den Zugriff auf das VBA-Projekt. Bitte schalten Sie unter Datei > Optionen > "
               L"Trust Center > Einstellungen für das Trust Center > Makroeinstellungen die Option \"Zugriff auf das "
               L"VBA-Projektobjektmodell vertrauen\" ein. Nach der Einrichtung kann sie wieder ausgeschaltet werden.");
    return components;
}

// The template and the user's consent are checked before Excel starts. Every later failure is an
// exception, which unwinds through HiddenExcel and so still quits it.
void makeAddIn(const fs::path& folder) {
    const fs::path inputs = folder / L"addin", base = inputs / L"Vorlage.xlsm", addIn = folder / L"Zelvano.xlam";
    if (!fs::exists(base))
        giveUp(L"Die Datei " + base.wstring() + L" fehlt.");
    if (fs::exists(addIn)) {
        say(addIn.wstring() + L" gibt es schon. Ersetzen? (j/n)");
        // Anything but a leading j or J keeps the old file, an empty line included.
        if (const std::string answer = readLine(); !answer.starts_with('j') && !answer.starts_with('J'))
            giveUp(L"Das vorhandene Add-In bleibt, wie es ist.");
    }

    const HiddenExcel excel;
    // Nobody could answer a dialog of an unseen Excel, such as the one about overwriting the file
    // in SaveAs.
    excel.put(L"DisplayAlerts", false);
    // Keeps event procedures in the template from running when it is opened.
    excel.put(L"EnableEvents", false);
    const Object workbook = excel.child(L"Workbooks").child(L"Open", base.wstring());
    fillProject(workbook, componentsOf(workbook), inputs);
    // Excel's format number for .xlam; it has to agree with the file's extension.
    constexpr int xlOpenXMLAddIn = 55;
    workbook.put(L"IsAddin", true);
    workbook.call(L"SaveAs", addIn.wstring(), xlOpenXMLAddIn);
    // False means not to save again: SaveAs has just written the file.
    workbook.call(L"Close", false);
    say(addIn.wstring() + L" wurde erstellt. Schalten Sie es in Excel unter Datei > Optionen > Add-Ins ein.");
}

/// After a double click the console would vanish with the message.
void waitIfConsoleIsOurs() {
    DWORD processes[2], mode = 0;
    // A count of 1 means that no shell shares the console, so its window closes with this program.
    // Room for two is enough, as only 1 matters. The second test fails when the input is
    // redirected and nobody could press a key.
    if (GetConsoleProcessList(processes, 2) != 1 || !GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode))
        return;
    say(L"Zum Beenden bitte die Eingabetaste drücken.");
    readLine();
}

} // namespace
} // namespace setup

int main() {
    CoInitialize(nullptr);
    int status = EXIT_SUCCESS;
    try {
        setup::makeAddIn(vex::folderOf(nullptr));
    } catch (const std::exception& failure) {
        setup::say(L"Zelvano wurde nicht eingerichtet: " + vex::describe(failure));
        status = EXIT_FAILURE;
    }
    // By now makeAddIn has returned or thrown, so its Excel objects are released, as they must be
    // before COM shuts down.
    CoUninitialize();
    setup::waitIfConsoleIsOurs();
    return status;
}
