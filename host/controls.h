// The controls of the form. Their state is open, for tests to check and a window to show;
// the functions do what a user does, and raise the events that go with it.
#pragma once

#include "host/dispatch.h"
#include "workbook/design.h"

#include <optional>

namespace host {

class Form;

inline constexpr int buttonFace = static_cast<int>(0x8000000F);
inline constexpr int buttonText = static_cast<int>(0x80000012);
inline constexpr int windowBackground = static_cast<int>(0x80000005);

class Font : public Dispatch {
public:
    Font() : Dispatch{L"Font"} { field(L"Bold", bold); }
    bool bold = false;
};

/// A button or a label, and the base of all other controls and of the form.
class Control : public Dispatch {
public:
    Control(const design::Control& design, Form* form, Control* parent);

    std::wstring_view label() const override { return design.name; }
    /// Whether it and all that holds it are visible, and its page is the one shown.
    virtual bool isShowing() const;

    /// Fails unless it is showing; raises Enter.
    void focus();
    /// Takes the focus first, where a control of its kind does.
    virtual void click();
    /// Calls the export that the design gives this event, if there is one.
    void raiseEvent(std::wstring_view event);

    const design::Control& design;
    /// Both null once the form is gone.
    Form* form;
    Control* parent;
    std::wstring caption, tag, tooltip;
    bool visible = true;
    int foreColour, backColour;
    const Ref<Font> font = make<Font>();
};

/// A frame, a page or the form.
class Container : public Control {
public:
    Container(const design::Control& design, Form* form, Control* parent);
    bool isShowing() const override;

    /// Also those inside its frames and pages.
    const Ref<Collection> controls = make<Collection>(L"Controls", 0);
    Control* activeControl = nullptr;
};

class MultiPage : public Control {
public:
    MultiPage(const design::Control& design, Form* form, Control* parent);
    void addPage(Container& page);
    const Control* shownPage() const { return order_.at(static_cast<std::size_t>(value)); }

    int value = 0;

private:
    Ref<Collection> pages_ = make<Collection>(L"Pages", 0);
    std::vector<const Control*> order_;
};

class TextBox : public Control {
public:
    TextBox(const design::Control& design, Form* form, Control* parent);

    std::wstring text;
    int selectionStart = 0;
    int textAlign;
};

class CheckBox : public Control {
public:
    CheckBox(const design::Control& design, Form* form, Control* parent);
    void click() override;
    /// Raises Click when the value changes, whoever changes it.
    void set(bool value);

    bool checked = false;
};

/// A list box, or a combo box that takes only what its list holds.
class ListBox : public Control {
public:
    ListBox(const design::Control& design, Form* form, Control* parent);

    /// The bound column of the chosen row; nothing without one.
    std::optional<std::wstring> value() const;
    /// Chooses a row, or none with -1. Raises Change when the value changes.
    void choose(int row);
    void setValue(const Variant& value);

    std::vector<std::vector<std::wstring>> rows;
    int listIndex = -1;
    int columnCount, boundColumn = 1;
    std::wstring columnWidths;

private:
    std::wstring& at(int row, int column);
};

} // namespace host
