/*
 * Reaches the clock, the environment, message boxes, other programs and the message queue through
 * Win32. environment and shell do their work inside vex::resultOf, which turns what is thrown
 * there into an HRESULT. In shell, windowsProgram finds the full path, quoted builds the command
 * line, and CreateProcessW gets both.
 */
#include "runtime/com.h"
#include "runtime/date.h"
#include "runtime/handle.h"
#include "runtime/modal.h"
#include "runtime/vexrun/entries.h"

#include <iterator>

namespace vexrun {
namespace {

/// Never the current folder or the search path: whoever sent the user a workbook may own those.
std::wstring windowsProgram(const wchar_t* program) {
    // The Windows folder comes first, so a program that is in both is started from there.
    for (const auto getFolder : {GetSystemWindowsDirectoryW, GetSystemDirectoryW}) {
        wchar_t folder[MAX_PATH];
        const UINT length = getFolder(folder, std::size(folder));
        // A result as large as the buffer or larger is the room needed, and the folder was not
        // filled in.
        if (length == 0 || length >= std::size(folder))
            continue;
        std::wstring path = std::wstring{folder} + L'\\' + program;
        if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES)
            return path;
    }
    throw vex::Error{HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND)};
}

/// Programs disagree on how a quote is escaped, so an argument may hold none.
std::wstring quoted(std::wstring_view argument) {
    if (argument.find(L'"') != argument.npos || argument.ends_with(L'\\'))
        throw vex::Error{E_INVALIDARG};
    return L'"' + std::wstring{argument} + L'"';
}

} // namespace

DATE now() {
    using namespace std::chrono;
    SYSTEMTIME time;
    GetLocalTime(&time);
    const vex::Day day = year{time.wYear} / time.wMonth / time.wDay;
    return vex::Date{day, hours{time.wHour} + minutes{time.wMinute} + seconds{time.wSecond}}.serial();
}

double steadySeconds() {
    LARGE_INTEGER ticks, perSecond;
    QueryPerformanceCounter(&ticks);
    QueryPerformanceFrequency(&perSecond);
    // Divided as doubles, or the fraction of a second would be lost.
    return static_cast<double>(ticks.QuadPart) / static_cast<double>(perSecond.QuadPart);
}

HRESULT environment(const wchar_t* name, BSTR* result) {
    return vex::resultOf([&] {
        // The first call counts the terminating null and the second does not: for "abc" they
        // answer 4 and 3, and resize drops the null.
        std::wstring value(GetEnvironmentVariableW(name, nullptr, 0), L'\0');
        value.resize(GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size())));
        *result = vex::Bstr{value}.detach();
    });
}

int32_t messageBox(const wchar_t* text, uint32_t buttons, const wchar_t* title) {
    const vex::ModalScope modal;
    return MessageBoxW(modal.owner(), text, title ? title : L"Microsoft Excel", buttons);
}

HRESULT shell(const wchar_t* program, const wchar_t* argument, int32_t windowStyle) {
    return vex::resultOf([&] {
        const std::wstring path = windowsProgram(program);
        std::wstring commandLine = quoted(path);
        if (argument)
            commandLine += L' ' + quoted(argument);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        // Without this flag Windows ignores wShowWindow.
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = static_cast<WORD>(windowStyle);
        PROCESS_INFORMATION started{};
        // CreateProcessW may write into the command line, so it needs a buffer of our own.
        vex::checkWin32(CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                       &startup, &started));
        // Closes both handles on leaving. The program runs on, and nobody waits for it.
        const vex::KernelHandle process{started.hProcess}, thread{started.hThread};
    });
}

void doEvents() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        // PeekMessageW has already removed it, so it is posted again with its exit code. Going on
        // with the loop would only fetch it once more.
        if (message.message == WM_QUIT) { // meant for the host's own loop
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

} // namespace vexrun
