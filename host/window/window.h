// A window as an object.
#pragma once

#include "runtime/handle.h"

#include <optional>
#include <string>

namespace host::window {

struct Message {
    UINT id;
    WPARAM wParam;
    LPARAM lParam;
};

/// Nothing leaves the message to the window's class.
using Answer = std::optional<LRESULT>;

/// Owns a window. What a child tells its parent comes back to the child: commands, colours and drawing.
class Window {
public:
    Window(const Window&) = delete;
    virtual ~Window();

    HWND handle() const { return handle_.get(); }
    /// Null for a window that is not ours.
    static Window* of(HWND handle);

    RECT screenArea() const;
    RECT clientArea() const;
    std::wstring text() const;

protected:
    /// `className` is one of Windows' controls, or a class of our own that draws its background and no more.
    Window(const wchar_t* className, DWORD style, DWORD extendedStyle, HWND parent);

    virtual Answer onMessage(const Message&) { return {}; }
    /// A notification code that the control has sent to its parent.
    virtual void onCommand(int) {}
    virtual void onDraw(const DRAWITEMSTRUCT&) {}
    /// Sets the colours in which the control is about to draw itself; answers the brush of its background, if any.
    virtual HBRUSH onColour(HDC) { return nullptr; }

    template <class Parameter = LPARAM>
    LRESULT send(UINT id, WPARAM wParam = 0, Parameter lParam = {}) const {
        if constexpr (std::is_pointer_v<Parameter>)
            return SendMessageW(handle(), id, wParam, reinterpret_cast<LPARAM>(lParam));
        else
            return SendMessageW(handle(), id, wParam, lParam);
    }

    /// For the destructor of a window that would otherwise hear of its children's end.
    void stopListening();

    void place(const RECT& area) const;
    void setVisible(bool visible) const;
    void setText(const std::wstring& text) const { SetWindowTextW(handle(), text.c_str()); }
    void setFont(HFONT font) const { send(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE); }
    void repaint() const { InvalidateRect(handle(), nullptr, TRUE); }

private:
    static LRESULT CALLBACK procedure(HWND, UINT id, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self);
    static Answer reflect(const Message& message);

    vex::Owned<HWND, DestroyWindow> handle_;
};

/// Brings what is remembered as shown up to date, and tells whether it was not.
template <class T>
bool update(std::optional<T>& shown, const T& wanted) {
    if (shown == wanted)
        return false;
    shown = wanted;
    return true;
}

} // namespace host::window

inline bool operator==(const RECT& a, const RECT& b) {
    return EqualRect(&a, &b);
}
