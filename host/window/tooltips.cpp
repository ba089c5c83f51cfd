/*
 * Lets one tooltip window serve the controls passed to add, and fetches a text when Windows asks
 * for it through the owner.
 */
#include "host/window/tooltips.h"

#include "host/window/drawing.h"

#include <commctrl.h>

namespace host::window {

Tooltips::Tooltips(HWND owner)
    : Window{TOOLTIPS_CLASSW, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, WS_EX_TOPMOST, owner}, owner_{owner} {
    setFont(fontFor());
}

void Tooltips::add(const ControlView& view) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = owner_;
    // TTF_IDISHWND makes this the control's window, which comes back to onNotify as idFrom.
    tool.uId = reinterpret_cast<UINT_PTR>(view.handle());
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    send(TTM_ADDTOOLW, 0, &tool);
}

void Tooltips::onNotify(NMHDR& notification) {
    if (notification.code != TTN_GETDISPINFOW)
        return;
    if (const auto* view = dynamic_cast<const ControlView*>(of(reinterpret_cast<HWND>(notification.idFrom)))) {
        // Windows gets a mere pointer, so the text must outlive this call.
        text_ = view->control().tooltip;
        reinterpret_cast<NMTTDISPINFOW&>(notification).lpszText = text_.data();
    }
}

} // namespace host::window
