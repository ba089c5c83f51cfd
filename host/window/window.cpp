/*
 * Ties a Windows window to a C++ object by a subclass procedure and a window property. A message
 * goes first to the object's onMessage, then to reflect, which passes a child's commands, drawing
 * and colours back to that child, and at last to the window's class. The first answer ends the
 * path. The property leads from a handle back to its object, which reflect needs to find the
 * child.
 */
#include "host/window/window.h"

#include "host/window/dialogs.h"
#include "runtime/error.h"

#include <commctrl.h>

namespace host::window {
namespace {

constexpr const wchar_t* objectProperty = L"ZelvanoWindow";

// Registers a class just when its name is unknown, so Windows' own controls keep their classes and
// a second window of ours uses the first one's registration.
const wchar_t* registered(const wchar_t* className) {
    WNDCLASSW windowClass{};
    if (GetClassInfoW(GetModuleHandleW(nullptr), className, &windowClass))
        return className;
    // Without this style Windows sends no WM_LBUTTONDBLCLK, on which SheetView relies to open its
    // editor.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = className;
    vex::checkWin32(RegisterClassW(&windowClass));
    return className;
}

} // namespace

Window::Window(const wchar_t* className, DWORD style, DWORD extendedStyle, HWND parent)
    : handle_{CreateWindowExW(extendedStyle, registered(className), L"", style, 0, 0, 0, 0, parent, nullptr,
                              GetModuleHandleW(nullptr), nullptr)} {
    // The subclass begins after CreateWindowExW has returned, so WM_CREATE and other messages sent
    // during creation do not reach onMessage.
    vex::checkWin32(handle_ && SetPropW(handle(), objectProperty, this) &&
                    SetWindowSubclass(handle(), procedure, 0, reinterpret_cast<DWORD_PTR>(this)));
}

Window::~Window() {
    // Runs before handle_ destroys the window, whose last messages would otherwise reach an object
    // that is partly gone.
    stopListening();
}

void Window::stopListening() {
    RemoveWindowSubclass(handle(), procedure, 0);
    RemovePropW(handle(), objectProperty);
}

Window* Window::of(HWND handle) {
    return static_cast<Window*>(GetPropW(handle, objectProperty));
}

RECT Window::screenArea() const {
    RECT area{};
    GetWindowRect(handle(), &area);
    return area;
}

RECT Window::clientArea() const {
    RECT area{};
    GetClientRect(handle(), &area);
    return area;
}

std::wstring Window::text() const {
    std::wstring text(GetWindowTextLengthW(handle()), L'\0');
    // The length asked for beforehand may be too large, so the text is cut to what was really
    // copied.
    text.resize(GetWindowTextW(handle(), text.data(), static_cast<int>(text.size()) + 1));
    return text;
}

void Window::place(const RECT& area) const {
    MoveWindow(handle(), area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
}

void Window::setVisible(bool visible) const {
    ShowWindow(handle(), visible ? SW_SHOW : SW_HIDE);
}

Answer Window::reflect(const Message& message) {
    switch (message.id) {
    case WM_COMMAND:
        if (Window* const child = of(reinterpret_cast<HWND>(message.lParam)))
            child->onCommand(HIWORD(message.wParam));
        break;
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(message.lParam);
        if (Window* const child = of(item.hwndItem))
            return child->onDraw(item), TRUE;
        break;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        if (Window* const child = of(reinterpret_cast<HWND>(message.lParam)))
            if (const HBRUSH brush = child->onColour(reinterpret_cast<HDC>(message.wParam)))
                return reinterpret_cast<LRESULT>(brush);
        break;
    case WM_CLOSE:
        return 0; // only its owner destroys a window
    }
    return {};
}

LRESULT Window::procedure(HWND handle, UINT id, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    const Message message{id, wParam, lParam};
    try {
        if (const Answer answer = reinterpret_cast<Window*>(self)->onMessage(message))
            return *answer;
        if (const Answer answer = reflect(message))
            return *answer;
    } catch (const std::exception& failure) { // none may unwind through Windows
        // A message whose handling failed still goes on to the window's class.
        showFailure(failure);
    }
    return DefSubclassProc(handle, id, wParam, lParam);
}

} // namespace host::window
