/*
 * Shows a form as a frame window with an inner surface and a view for each control. refresh()
 * carries the form's state to the windows; moves, clicks, closing and the Enter key go back to the
 * form from the message handlers. The remembered area_ ties both directions together, as it tells
 * a move by the user from one that refresh() made.
 */
#include "host/window/form_window.h"

#include "host/window/drawing.h"

#include <algorithm>

namespace host::window {
namespace {

/// What Excel's frame and title bar take of a form's size, in points.
constexpr double frameWidth = 12, frameHeight = 29;

RECT screenAreaOf(const Form& form) {
    // Size and position are rounded separately, so moving a form never changes its size by a
    // pixel.
    RECT area = pixels(0, 0, form.width, form.height);
    OffsetRect(&area, pixels(form.left), pixels(form.top));
    return area;
}

} // namespace

FormWindow::Surface::Surface(FormWindow& frame)
    : Window{L"ZelvanoContainer", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, frame.handle()},
      frame_{frame} {}

void FormWindow::Surface::fit(const Form& form) {
    const RECT room = frame_.clientArea();
    RECT area = pixels(0, 0, form.width - frameWidth, form.height - frameHeight);
    // Centres the surface in the room that the frame leaves: 400 pixels in a client area of 410
    // start at 5. Where the room is too small, the surface starts at 0 and is cut off at the right
    // or bottom.
    OffsetRect(&area, std::max(0L, room.right - area.right) / 2, std::max(0L, room.bottom - area.bottom) / 2);
    place(area);
}

Answer FormWindow::Surface::onMessage(const Message& message) {
    if (message.id == WM_LBUTTONUP && frame_.form())
        frame_.form()->click();
    return {};
}

FormWindow::FormWindow(Excel& excel, Form& form, HWND owner)
    : Window{L"ThunderDFrame", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, WS_EX_DLGMODALFRAME, owner},
      excel_{excel} {
    for (const Ref<Control>& part : form.parts()) {
        // A parent's view is found only if it was created earlier in this loop. A control without
        // one goes directly on the surface.
        const ControlView* const holder = viewOf(part->parent);
        tooltips_.add(*views_.emplace_back(ControlView::create(*part, holder ? holder->handle() : surface_.handle())));
    }
}

FormWindow::~FormWindow() {
    stopListening();
    setVisible(false);
    while (!views_.empty()) // children before their parents
        views_.pop_back();
}

ControlView* FormWindow::viewOf(const Control* control) const {
    const auto view = std::ranges::find(views_, control, [](const auto& view) { return &view->control(); });
    return view == views_.end() ? nullptr : view->get();
}

void FormWindow::refresh() {
    const Form* const form = this->form();
    if (!form)
        return;
    if (update(caption_, form->caption))
        setText(form->caption);
    if (update(area_, screenAreaOf(*form))) {
        place(screenAreaOf(*form));
        surface_.fit(*form);
    }
    for (const auto& view : views_)
        view->refresh();
    if (update(visible_, form->visible))
        setVisible(form->visible);
    followFocus(*form);
}

void FormWindow::followFocus(const Form& form) {
    // Leaves the focus alone while another window is active or this one is disabled, as it is
    // behind a modal dialog that it owns.
    if (GetActiveWindow() != handle() || !IsWindowEnabled(handle()))
        return;
    const ControlView* const view = viewOf(form.focused);
    const HWND wanted = view && view->control().isShowing() ? view->handle() : handle();
    // Setting the focus sends WM_SETFOCUS to the view, which calls focus() on its control, so it
    // is done only on a real change.
    if (GetFocus() != wanted)
        SetFocus(wanted);
}

void FormWindow::noteMove(Form& form) {
    const RECT area = screenArea();
    // A move made by refresh() ends here, since area_ already holds the new place when the message
    // arrives.
    if (!IsWindowVisible(handle()) || area == area_)
        return;
    form.left = area.left / pixelsPerPoint;
    form.top = area.top / pixelsPerPoint;
    // Computed back from the points just stored, so that the next refresh() finds no difference
    // and does not place the window again.
    area_ = screenAreaOf(form);
}

void FormWindow::pressEnter() {
    auto* const view = dynamic_cast<ControlView*>(of(GetFocus()));
    if (view && !view->pressEnter())
        SetFocus(GetNextDlgTabItem(handle(), view->handle(), FALSE));
}

Answer FormWindow::onMessage(const Message& message) {
    // Messages arrive while the views do not exist yet, and form() reads the first view, so the
    // test for empty must come first.
    if (views_.empty() || !form())
        return {};
    switch (message.id) {
    case WM_MOVE:
        noteMove(*form());
        break;
    case WM_CLOSE:
        excel_.unload(*form());
        break;
    // IsDialogMessageW turns the Enter key into this command with IDOK.
    case WM_COMMAND:
        if (LOWORD(message.wParam) == IDOK)
            pressEnter();
        return 0;
    case WM_NOTIFY:
        tooltips_.onNotify(*reinterpret_cast<NMHDR*>(message.lParam));
        break;
    case WM_ENTERIDLE: // behind a message box, show what the event has done so far
        refresh();
        break;
    }
    return {};
}

} // namespace host::window
