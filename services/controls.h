// Thin named types over the form and its controls.
#pragma once

#include "services/excel.h"

namespace zelvano {

// The set high bit marks a system colour, which follows the user's theme and holds no red, green
// and blue.
enum class Colour : std::uint32_t { buttonFace = 0x8000000F };

// Red is the lowest byte: rgb(255, 128, 0) gives 0x0080FF. Each part must be from 0 to 255, or it
// spills into the next.
constexpr Colour rgb(unsigned red, unsigned green, unsigned blue) {
    return Colour{red | green << 8 | blue << 16};
}

/// Captions, tags and texts are set as text only: left to the host, a date may come out in American order.
class Control : public Object {
public:
    explicit Control(Object control = {}) : Object{std::move(control)} {}

    // Nothing is cached: each getter asks the host again. The setters are const because they
    // change the host's control and not this handle.
    std::wstring name() const { return vex::toText(get(L"Name")); }
    bool isCommandButton() const { return hasTypeName(L"CommandButton"); }
    bool isTextBox() const { return hasTypeName(L"TextBox"); }

    Variant value() const { return get(L"Value"); }
    // Fails where the value is Null; value() hands Null on.
    std::wstring valueText() const { return vex::toText(value()); }
    // A check box in its third state has the value Null, which equals nothing and so counts as not
    // checked.
    bool isChecked() const { return vex::isTrue(value()); }
    void setValue(const Variant& value) const { put(L"Value", value); }

    std::wstring text() const { return vex::toText(get(L"Text")); }
    void setText(std::wstring_view text) const { put(L"Text", text); }
    std::wstring caption() const { return vex::toText(get(L"Caption")); }
    void setCaption(std::wstring_view caption) const { put(L"Caption", caption); }
    Variant tag() const { return get(L"Tag"); }
    void setTag(std::wstring_view tag) const { put(L"Tag", tag); }
    void setTooltip(std::wstring_view text) const { put(L"ControlTipText", text); }

    bool isVisible() const { return vex::toBoolean(get(L"Visible")); }
    void setVisible(bool visible) const { put(L"Visible", visible); }
    // The host keeps colours as signed numbers, so buttonFace is compared as -2147483633.
    // setBackground casts the same way, and the two must agree.
    bool hasBackground(Colour colour) const { return vex::equals(get(L"BackColor"), static_cast<int>(colour)); }
    void setBackground(Colour colour) const { put(L"BackColor", static_cast<int>(colour)); }
    void setTextColour(Colour colour) const { put(L"ForeColor", static_cast<int>(colour)); }
    void setBold(bool bold) const { child(L"Font").put(L"Bold", bold); }
    void setFocus() const { call(L"SetFocus"); }

    // For the form, a frame or a page.
    Control control(std::wstring_view name) const { return Control{item(L"Controls", name)}; }
    vex::Items<Control> controls() const { return vex::Items<Control>{child(L"Controls")}; }
    Control activeControl() const { return Control{child(L"ActiveControl")}; }
};

/// A combo box or a list box.
class ListControl : public Control {
public:
    explicit ListControl(Object control) : Control{std::move(control)} {}

    // Rows count from 0, so the last one is count() - 1.
    int count() const { return vex::toLong(get(L"ListCount")); }
    // With no column given this reads the first one. It may be Null, which IstInListe skips.
    Variant row(int index) const { return call(L"List", index); }
    // An index of -1 selects nothing.
    void select(int index) const { put(L"ListIndex", index); }
    void clear() const { call(L"Clear"); }
    // Fills the first column only; setInLastRow adds the others afterwards.
    void addRow(const Variant& firstColumn) const { call(L"AddItem", firstColumn); }
    // Needs a row to be there: after three calls of addRow it writes to row 2, but in an empty
    // list the index would be -1.
    void setInLastRow(int column, std::wstring_view text) const { put(L"List", count() - 1, column, text); }
    void setColumnWidths(std::wstring_view widths) const { put(L"ColumnWidths", widths); }
    void setColumns(int count, std::wstring_view widths) const {
        put(L"ColumnCount", count);
        setColumnWidths(widths);
    }
};

/// The pages of the side panel.
enum class Page : std::int16_t { dates, firstNote, secondNote, addresses, files };

// The values of Page are the host's own page indexes, so the enum must keep the order of the tabs:
// show(Page::addresses) sets the value 3.
class MultiPage : public Control {
public:
    explicit MultiPage(Object control) : Control{std::move(control)} {}

    // Passed as a number, so the page is found by its position and not by its name.
    Control page(Page page) const { return Control{item(L"Pages", static_cast<int>(page))}; }
    bool shows(Page page) const { return vex::equals(value(), static_cast<int>(page)); }
    void show(Page page) const { setValue(static_cast<int>(page)); }
};

/// The form itself. Sizes are in points and include its frame.
class Window : public Control {
public:
    explicit Window(Object form) : Control{std::move(form)} {}

    // Read as a double, since the host may hold fractions of a point; the setters take whole
    // points.
    double width() const { return vex::toNumber(get(L"Width")); }
    double height() const { return vex::toNumber(get(L"Height")); }
    void setWidth(int points) const { put(L"Width", points); }
    void setHeight(int points) const { put(L"Height", points); }
    // 0 means modeless: the call returns while the form stays open, and the user can go on working
    // in Excel.
    void showModeless() const { call(L"Show", 0); }
    // The form stays loaded with its state, which is why KalenderSchliessen unloads it afterwards.
    void hide() const { call(L"Hide"); }
};

} // namespace zelvano
