#pragma once

#include "host/window/control_view.h"

namespace host::window {

/// Shows the tooltips of controls. It asks for a text only when the mouse has come to rest, so after MouseMove.
class Tooltips : public Window {
public:
    explicit Tooltips(HWND owner);

    void add(const ControlView& view);
    /// For the owner's WM_NOTIFY.
    void onNotify(NMHDR& notification);

private:
    HWND owner_;
    std::wstring text_;
};

} // namespace host::window
