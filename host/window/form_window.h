#pragma once

#include "host/excel.h"
#include "host/window/tooltips.h"

namespace host::window {

/// The window of a form. It outlives the form by a little, since a form may be unloaded inside one of its events.
class FormWindow : public Window {
public:
    FormWindow(Excel& excel, Form& form, HWND owner);
    ~FormWindow() override;

    /// Null once the form is gone.
    Form* form() const { return views_.front()->control().form; }
    const std::vector<std::unique_ptr<ControlView>>& views() const { return views_; }
    /// Catches up with the form.
    void refresh();

private:
    /// The inside of the form: as large as in Excel, whose frame may be thicker than ours.
    class Surface : public Window {
    public:
        explicit Surface(FormWindow& frame);
        void fit(const Form& form);

    private:
        Answer onMessage(const Message& message) override;
        FormWindow& frame_;
    };

    Answer onMessage(const Message& message) override;
    ControlView* viewOf(const Control* control) const;
    void followFocus(const Form& form);
    void noteMove(Form& form);
    void pressEnter();

    Excel& excel_;
    /// Before the windows below, whose creation already sends us messages.
    std::vector<std::unique_ptr<ControlView>> views_;
    Surface surface_{*this};
    Tooltips tooltips_{handle()};
    std::optional<RECT> area_;
    std::optional<std::wstring> caption_;
    std::optional<bool> visible_;
};

} // namespace host::window
