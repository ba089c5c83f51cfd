/*
 * Shows message boxes and the file dialog, and hands addresses to the shell. The modal calls hold
 * a ModalScope for as long as they are open and take their owner window from it.
 */
#include "host/window/dialogs.h"

#include "runtime/modal.h"

#include <commdlg.h>
#include <shellapi.h>

namespace host::window {
namespace {

constexpr DWORD longestPath = 32767;
/// Up to here, what ShellExecute answers is an error code.
constexpr INT_PTR lastShellError = 32;

void warn(const std::wstring& text) {
    const vex::ModalScope modal;
    MessageBoxW(modal.owner(), text.c_str(), L"Zelvano", MB_ICONWARNING);
}

} // namespace

void showFailure(const std::exception& failure) {
    warn(vex::describe(failure));
}

std::optional<std::wstring> pickFile(const FilePicker& picker) {
    std::wstring filters;
    // The dialog wants pairs of null-terminated strings and one more null at the end, which
    // c_str() supplies: "Text" and "*.txt" become Text\0*.txt\0\0.
    for (const auto& [description, pattern] : picker.filters)
        filters += description + L'\0' + pattern + L'\0';
    std::wstring path(longestPath, L'\0');
    const vex::ModalScope modal;
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = modal.owner();
    dialog.lpstrTitle = picker.title.c_str();
    dialog.lpstrFilter = filters.c_str();
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = longestPath;
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    // Cancelling and a failure of the dialog both give nullopt.
    if (!GetOpenFileNameW(&dialog))
        return std::nullopt;
    // Going through c_str() cuts the buffer at its first null; returned whole, the string would be
    // 32767 characters long.
    return path.c_str();
}

void followHyperlink(const std::wstring& address) {
    const HINSTANCE result =
        ShellExecuteW(GetActiveWindow(), L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    if (reinterpret_cast<INT_PTR>(result) <= lastShellError)
        warn(address + L" kann nicht geöffnet werden.");
}

} // namespace host::window
