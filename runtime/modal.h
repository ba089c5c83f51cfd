#pragma once

#include <windows.h>

#include <vector>

namespace vex {

/// While it lasts, a dialog of `owner()` is the only window of the thread that takes input.
/// Windows itself blocks the owner alone, even with MB_TASKMODAL.
class ModalScope {
public:
    ModalScope();
    ModalScope(const ModalScope&) = delete;
    ~ModalScope();

    /// The thread's foremost window, so that none of the others can hide the dialog. Null when it has none.
    HWND owner() const { return owner_; }

private:
    HWND active_ = GetActiveWindow();
    HWND owner_ = active_;
    std::vector<HWND> blocked_;
};

} // namespace vex
