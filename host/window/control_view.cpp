/*
 * Keeps a child window in step with one control of the object model, and turns mouse and focus
 * messages into calls on that control. refresh() pulls state from the control and touches the
 * window where a remembered value differs; onMessage() and click() push the other way.
 */
#include "host/window/control_view.h"

#include "host/window/drawing.h"

#include <algorithm>

namespace host::window {

ControlView::ControlView(Control& control, HWND parent, const wchar_t* className, DWORD style, DWORD extendedStyle)
    : Window{className, WS_CHILD | (control.design.property(L"TabStop", true) ? style : style & ~WS_TABSTOP),
             extendedStyle, parent},
      control_{&control} {
    setFont(fontFor());
}

RECT ControlView::area() const {
    const design::Control& designed = control_->design;
    if (designed.kind == L"Page") {
        RECT whole{};
        GetClientRect(GetParent(handle()), &whole);
        return whole;
    }
    // A stretching control takes on what the form has gained in width over its design: with a form
    // designed 200 points wide and now 230, a control of 50 points becomes 80 wide. The clamp at 0
    // below keeps a shrunken form from making the width negative.
    const double gained = designed.stretches ? control_->form->width - control_->form->design.width : 0;
    return pixels(designed.left, designed.top, std::max(0.0, designed.width + gained), designed.height);
}

void ControlView::refresh() {
    const Control& control = *control_;
    if (update(area_, area())) {
        place(*area_);
        repaint();
    }
    if (update(look_, {control.caption, control.foreColour, control.backColour, control.font->bold})) {
        // A text box is left out, so that a new colour does not write the caption over what its
        // window holds.
        if (!dynamic_cast<const TextBox*>(&control))
            setText(control.caption);
        setFont(fontFor(control.caption, control.font->bold));
        repaint();
    }
    refreshContent();
    // Comes last, so that a window appears with its place, look and content already current.
    if (update(showing_, control.isShowing()))
        setVisible(*showing_);
}

void ControlView::click() {
    if (control_->isShowing())
        control_->click();
}

Answer ControlView::onMessage(const Message& message) {
    switch (message.id) {
    case WM_SETFOCUS:
        if (control_->isShowing())
            control_->focus();
        break;
    case WM_MOUSEMOVE:
        control_->raiseEvent(L"MouseMove");
        break;
    case WM_LBUTTONDOWN:
        control_->raiseEvent(L"MouseDown");
        break;
    case WM_LBUTTONDBLCLK:
        if (control_->design.events.contains(L"DblClick"))
            return control_->raiseEvent(L"DblClick"), 0;
        break;
    }
    return {};
}

HBRUSH ControlView::onColour(HDC device) {
    SetTextColor(device, colourOf(control_->foreColour));
    SetBkColor(device, colourOf(control_->backColour));
    return brush(device, colourOf(control_->backColour));
}

} // namespace host::window
