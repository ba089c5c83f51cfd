// The stand-in for Excel as a program: zelvano_window LIBRARY_FOLDER PROFILE_FOLDER [SCREEN_MAP_FILE]
#include "host/window/dialogs.h"
#include "host/window/screen_map.h"

#include <commctrl.h>

namespace host::window {
namespace {

namespace fs = std::filesystem;

class ComApartment {
public:
    // If check throws, the destructor does not run, so CoUninitialize is paired with a successful
    // start.
    ComApartment() { vex::check(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)); }
    ComApartment(const ComApartment&) = delete;
    ~ComApartment() { CoUninitialize(); }
};

/// Keeps the add-in away from the settings that it has in real Excel.
void useProfile(const fs::path& profile) {
    fs::create_directories(profile / L"Documents");
    // Changes the environment of this process and of those it starts, not the user's own.
    vex::checkWin32(SetEnvironmentVariableW(L"USERPROFILE", profile.c_str()));
    vex::checkWin32(SetEnvironmentVariableW(L"APPDATA", (profile / L"AppData").c_str()));
}

void showUntilClosed(Excel& excel, std::optional<ScreenMap> map) {
    MainWindow window{excel};
    window.openCalendar();
    for (MSG message;;) {
        // No event is under way at this point of the loop, so windows of unloaded forms can be
        // destroyed here.
        window.refresh();
        // Windows hands out WM_PAINT only when nothing else is queued, so an empty queue means
        // that painting is finished too.
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (map) // now that all is painted
                map->refresh(window, excel.worksheet);
            WaitMessage();
        } else if (message.message == WM_QUIT) {
            // Leaving destroys the main window and its form windows, before run() closes the
            // add-in.
            return;
        } else if (!window.offerToForms(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

void run(const std::vector<fs::path>& arguments) {
    if (arguments.size() < 2)
        raise(L"Aufruf: zelvano_window DLL-ORDNER PROFILORDNER");
    // Must precede the start of the add-in, which would otherwise find the user's real folders.
    useProfile(fs::absolute(arguments[1]));
    // Declared before excel and so destroyed after it: COM stays available until the object model
    // is gone.
    const ComApartment apartment;
    InitCommonControls();

    // The folder is passed with a closing backslash: lib under C:\work becomes C:\work\lib\.
    Excel excel{fs::absolute(arguments[0]).make_preferred().wstring() + L'\\'};
    excel.application->onPickFile = pickFile;
    excel.addIn.onFollowHyperlink = followHyperlink;
    if (!excel.start())
        raise(L"Das Add-In konnte nicht gestartet werden.");
    showUntilClosed(excel, arguments.size() > 2 ? std::optional{ScreenMap{fs::absolute(arguments[2])}} : std::nullopt);
    excel.closeAddIn();
}

} // namespace
} // namespace host::window

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int) {
    try {
        // Skips the program's own name, so arguments[0] is the library folder.
        host::window::run({__wargv + 1, __wargv + __argc});
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        // By now everything that run() built has been unwound.
        host::window::showFailure(failure);
        return EXIT_FAILURE;
    }
}
