#pragma once

#include "host/window/form_window.h"
#include "host/window/sheet_view.h"

namespace host::window {

/// The worksheet, the button that stands in for the ribbon's, and a window for each form that is shown.
class MainWindow : public Window {
public:
    explicit MainWindow(Excel& excel);
    ~MainWindow() override { stopListening(); }

    void openCalendar();
    /// Catches up with the object model. Never from inside an event, for it destroys the windows of unloaded forms.
    void refresh();
    /// Lets a form have the keys that move its focus. Tells whether the message is dealt with.
    bool offerToForms(MSG& message) const;

    const SheetView& sheetView() const { return sheetView_; }
    const std::vector<std::unique_ptr<FormWindow>>& formWindows() const { return formWindows_; }

private:
    class CalendarButton : public Window {
    public:
        explicit CalendarButton(MainWindow& owner);

    private:
        void onCommand(int code) override;
        MainWindow& owner_;
    };

    Answer onMessage(const Message& message) override;

    Excel& excel_;
    CalendarButton button_{*this};
    SheetView sheetView_;
    std::vector<std::unique_ptr<FormWindow>> formWindows_;
};

} // namespace host::window
