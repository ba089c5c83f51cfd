/*
 * Hosts the worksheet and the calendar button, and keeps a window for the forms that the object
 * model shows. The button calls into the add-in's library; forms that appear as a result get their
 * windows at the next refresh(), which also drops those whose form is gone. Closing the window
 * posts the quit message that ends the message loop.
 */
#include "host/window/main_window.h"

#include "host/window/drawing.h"

#include <commctrl.h>

#include <algorithm>

namespace host::window {
namespace {

constexpr DWORD style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
/// To the left of where the calendar first opens.
constexpr POINT corner{8, 40};
// The bottom edge of the button, 34, and the same margin of 8 as above it.
constexpr int ribbonHeight = 42;
constexpr RECT buttonArea{8, 8, 104, 34};

} // namespace

MainWindow::CalendarButton::CalendarButton(MainWindow& owner)
    : Window{WC_BUTTONW, WS_CHILD | WS_VISIBLE, 0, owner.handle()}, owner_{owner} {
    setFont(fontFor());
    setText(L"Kalender");
    place(buttonArea);
}

void MainWindow::CalendarButton::onCommand(int code) {
    if (code != BN_CLICKED)
        return;
    // Moves the focus off the button before the calendar opens, so that the sheet has it and not
    // the button.
    SetFocus(owner_.sheetView_.handle());
    owner_.openCalendar();
}

MainWindow::MainWindow(Excel& excel)
    : Window{L"ZelvanoMain", style, 0, nullptr}, excel_{excel}, sheetView_{
                                                                    excel.worksheet, handle(), {0, ribbonHeight}} {
    RECT area{0, 0, SheetView::width, ribbonHeight + SheetView::height};
    // Grows the wanted client area by border and title bar, which makes left and top negative. The
    // offset then brings the outer corner to the chosen point: a left of -3 moves by 11 to 8.
    AdjustWindowRect(&area, style, FALSE);
    OffsetRect(&area, corner.x - area.left, corner.y - area.top);
    place(area);
    setText(excel.worksheet.name + L" - Zelvano");
    setVisible(true);
}

void MainWindow::openCalendar() {
    // The macro takes its ribbon control by reference, so it gets the address of a null pointer.
    IDispatch* ribbonControl = nullptr;
    excel_.library.call("KalenderStarten", &ribbonControl);
}

void MainWindow::refresh() {
    std::erase_if(formWindows_, [](const auto& window) { return !window->form(); });
    // A form gets its window when first visible. Hiding it later keeps the window, which
    // FormWindow::refresh() merely hides.
    for (const Ref<Form>& form : excel_.forms)
        if (form->visible && std::ranges::count(formWindows_, form.get(), &FormWindow::form) == 0)
            formWindows_.push_back(std::make_unique<FormWindow>(excel_, *form, handle()));
    for (const auto& window : formWindows_)
        window->refresh();
    sheetView_.refresh();
}

bool MainWindow::offerToForms(MSG& message) const {
    // IsDialogMessageW dispatches what it accepts, so the search stops there and the caller must
    // not dispatch the message again.
    return std::ranges::any_of(formWindows_,
                               [&](const auto& window) { return IsDialogMessageW(window->handle(), &message); });
}

Answer MainWindow::onMessage(const Message& message) {
    if (message.id == WM_SETFOCUS)
        SetFocus(sheetView_.handle());
    else if (message.id == WM_CLOSE)
        PostQuitMessage(0);
    return {};
}

} // namespace host::window
