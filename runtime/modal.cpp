#include "runtime/modal.h"

#include "runtime/error.h"

#include <algorithm>

namespace vex {
namespace {

BOOL CALLBACK collectEnabled(HWND window, LPARAM list) {
    return !IsWindowEnabled(window) || attempt([&] { reinterpret_cast<std::vector<HWND>*>(list)->push_back(window); });
}

/// Not a tooltip or its like, which may go at any time and would take the dialog along.
bool canOwnDialog(HWND window) {
    return IsWindowVisible(window) && (GetWindowLongW(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION;
}

} // namespace

ModalScope::ModalScope() {
    EnumThreadWindows(GetCurrentThreadId(), collectEnabled, reinterpret_cast<LPARAM>(&blocked_)); // front to back
    if (const auto foremost = std::ranges::find_if(blocked_, canOwnDialog); foremost != blocked_.end())
        owner_ = *foremost;
    // The dialog sees to its owner, and frees it in time to hand it the activation. Else another program would get
    // that.
    std::erase(blocked_, owner_);
    for (const HWND window : blocked_)
        EnableWindow(window, FALSE);
}

ModalScope::~ModalScope() {
    for (const HWND window : blocked_)
        EnableWindow(window, TRUE);
    if (active_ && active_ != owner_)
        SetActiveWindow(active_);
}

} // namespace vex
