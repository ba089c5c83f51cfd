// The windows that show the controls of a form.
#pragma once

#include "host/form.h"
#include "host/window/window.h"

#include <tuple>

namespace host::window {

/// Shows one control, and passes on to it what the user does. It holds the control but not the form, which
/// terminates only with its last reference.
class ControlView : public Window {
public:
    /// The view that suits the control's kind.
    static std::unique_ptr<ControlView> create(Control& control, HWND parent);

    Control& control() const { return *control_; }
    /// Catches up with the control. Raises no event.
    void refresh();
    /// What the Enter key does; false leaves it to move the focus on.
    virtual bool pressEnter() { return false; }

protected:
    ControlView(Control& control, HWND parent, const wchar_t* className, DWORD style, DWORD extendedStyle = 0);

    Answer onMessage(const Message& message) override;
    HBRUSH onColour(HDC device) override;
    /// Catches up with what only this kind of control has.
    virtual void refreshContent() {}
    /// A click may be under way when its control is hidden or its form goes.
    void click();

private:
    RECT area() const;

    const Ref<Control> control_;
    std::optional<RECT> area_;
    std::optional<bool> showing_;
    std::optional<std::tuple<std::wstring, int, int, bool>> look_;
};

} // namespace host::window
