/*
 * Models the form's controls: each constructor registers the members that callers reach by name,
 * bound to the control's public fields. User actions such as click and focus change that state and
 * then call raiseEvent, which looks up the design's procedure and calls it through the form. State
 * is changed before the event is raised, so a handler sees the new value. Showing is decided
 * upwards through the parents, and focus depends on it.
 */
#include "host/controls.h"

#include "host/form.h"

#include <algorithm>

namespace host {
namespace {

constexpr std::size_t listColumns = 10;

// Decides both the default background and whether there is a Caption; these kinds lack that
// member, so asking for it fails as an unknown name.
bool takesInput(const design::Control& design) {
    return design.kind == L"TextBox" || design.kind == L"ComboBox" || design.kind == L"ListBox";
}

[[noreturn]] void refuseValue() {
    raise(L"Ungültiger Eigenschaftswert.");
}

} // namespace

Control::Control(const design::Control& design, Form* form, Control* parent)
    : Dispatch{design.kind}, design{design}, form{form}, parent{parent}, caption{design.caption},
      tooltip{design.tooltip}, foreColour{design.property(L"ForeColor", buttonText)},
      backColour{design.property(L"BackColor", takesInput(design) ? windowBackground : buttonFace)} {
    property(L"Name", [this] { return this->design.name; });
    if (!takesInput(design))
        field(L"Caption", caption);
    field(L"Tag", tag);
    field(L"ControlTipText", tooltip);
    field(L"Visible", visible);
    field(L"ForeColor", foreColour);
    field(L"BackColor", backColour);
    property(L"Font", [this] { return reference(font.get()); });
    method(L"SetFocus", [this] { focus(); });
}

// Without a parent the answer is false, so what stands at the top of the chain has to override
// this.
bool Control::isShowing() const {
    return visible && parent && parent->isShowing();
}

void Control::focus() {
    // This also covers a control whose form is gone: its parent is null, so it fails here before
    // form is used.
    if (!isShowing())
        raise(L"Der Fokus kann nicht auf ein unsichtbares Steuerelement gesetzt werden.");
    // A control that already has the focus raises no second Enter.
    if (std::exchange(form->focused, this) == this)
        return;
    // Each container learns its own child on the path, not the innermost control. For a button on
    // a page of a MultiPage, the page gets the button and the container around gets the MultiPage,
    // which is itself no Container and is passed over.
    for (Control* inner = this; inner->parent; inner = inner->parent)
        if (auto* container = dynamic_cast<Container*>(inner->parent))
            container->activeControl = inner;
    raiseEvent(L"Enter");
}

void Control::click() {
    // Labels and containers raise Click without taking the focus, so for them it works even while
    // hidden; for the others a failing focus prevents the event.
    if (design.kind != L"Label" && !dynamic_cast<Container*>(this))
        focus();
    raiseEvent(L"Click");
}

void Control::raiseEvent(std::wstring_view event) {
    const auto procedure = design.events.find(event);
    if (!form || procedure == design.events.end())
        return;
    // Procedures for mouse events take four arguments; fixed ones are passed, as no real pointer
    // is involved.
    if (event.starts_with(L"Mouse"))
        form->call(procedure->second, std::int16_t{}, std::int16_t{}, 1.0f, 1.0f);
    else
        form->call(procedure->second);
}

Container::Container(const design::Control& design, Form* form, Control* parent) : Control{design, form, parent} {
    property(L"Controls", [this] { return reference(controls.get()); });
    // activeControl is a plain pointer that keeps nothing alive, so it is not followed once the
    // form is gone.
    property(L"ActiveControl", [this] { return reference(this->form ? activeControl : nullptr); });
}

bool Container::isShowing() const {
    // For a page, being visible is not enough: it must also be the one its MultiPage shows.
    const auto* pages = dynamic_cast<const MultiPage*>(parent);
    return Control::isShowing() && (!pages || pages->shownPage() == this);
}

MultiPage::MultiPage(const design::Control& design, Form* form, Control* parent) : Control{design, form, parent} {
    property(L"Pages", [this] { return reference(pages_.get()); });
    property(
        L"Value", [this] { return value; },
        [this](const Variant& page) {
            // The cast turns a negative number into a huge one, so this one comparison refuses
            // both ends.
            if (static_cast<std::size_t>(numberOf(page)) >= order_.size())
                refuseValue();
            value = numberOf(page);
        });
}

// Callers reach pages through the collection, shownPage through order_; both must keep the same
// order for Value to fit.
void MultiPage::addPage(Container& page) {
    pages_->append(page);
    order_.push_back(&page);
}

TextBox::TextBox(const design::Control& design, Form* form, Control* parent)
    : Control{design, form, parent}, textAlign{design.property(L"TextAlign", 1)} {
    // Text and Value share one string, so writing either changes both.
    field(L"Text", text);
    field(L"Value", text);
    field(L"SelStart", selectionStart);
    field(L"TextAlign", textAlign);
}

CheckBox::CheckBox(const design::Control& design, Form* form, Control* parent) : Control{design, form, parent} {
    property(
        L"Value", [this] { return checked; },
        [this](const Variant& value) { set(coerce(value, VT_BOOL).raw().boolVal != VARIANT_FALSE); });
}

// Does not use the base version, since set raises Click itself and the event would come twice.
void CheckBox::click() {
    focus();
    set(!checked);
}

void CheckBox::set(bool value) {
    if (std::exchange(checked, value) != value)
        raiseEvent(L"Click");
}

// Each row has ten columns from the start, whatever ColumnCount says; AddItem fills the first and
// List writes the others.
ListBox::ListBox(const design::Control& design, Form* form, Control* parent)
    : Control{design, form, parent}, columnCount{design.property(L"ColumnCount", 1)} {
    field(L"ColumnCount", columnCount);
    field(L"ColumnWidths", columnWidths);
    field(L"BoundColumn", boundColumn);
    property(L"ListCount", [this] { return static_cast<int>(rows.size()); });
    property(
        L"ListIndex", [this] { return listIndex; }, [this](const Variant& row) { choose(numberOf(row)); });
    property(
        L"Value", [this] { return value() ? Variant{*value()} : Variant::null(); },
        [this](const Variant& given) { setValue(given); });
    // The rows are gone before Change is raised, and it is raised only if a row was chosen.
    method(L"Clear", [this] {
        rows.clear();
        if (std::exchange(listIndex, -1) != -1)
            raiseEvent(L"Change");
    });
    add({L"AddItem", 1, [this](Arguments first) {
             rows.emplace_back(listColumns).front() = textOf(first[0]);
             return Variant{};
         }});
    // Reading takes the row and gives its first column; writing takes row, column and the value,
    // three arguments in all.
    add({.name = L"List",
         .arity = 1,
         .read = [this](Arguments row) { return at(numberOf(row[0]), 0); },
         .write = [this](Arguments cell) { at(numberOf(cell[0]), numberOf(cell[1])) = textOf(cell[2]); },
         .moreIndicesToWrite = 1});
}

std::wstring& ListBox::at(int row, int column) {
    return rows.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

std::optional<std::wstring> ListBox::value() const {
    if (listIndex < 0)
        return std::nullopt;
    // BoundColumn counts from 1, the stored columns from 0.
    return rows.at(static_cast<std::size_t>(listIndex)).at(static_cast<std::size_t>(boundColumn - 1));
}

void ListBox::choose(int row) {
    if (row < -1 || row >= std::ssize(rows))
        refuseValue();
    const auto before = value();
    listIndex = row;
    // Compares values, not rows: going to another row with the same bound text raises nothing,
    // while going from no row to one with an empty text does.
    if (value() != before)
        raiseEvent(L"Change");
}

// The first row with the text is chosen. Null counts as the empty text, which clears the choice if
// no row holds it; any other unknown text is refused.
void ListBox::setValue(const Variant& given) {
    const std::wstring text = given.isNull() ? L"" : textOf(given);
    const auto row = std::ranges::find_if(
        rows, [&](const auto& columns) { return columns.at(static_cast<std::size_t>(boundColumn - 1)) == text; });
    if (row == rows.end() && !text.empty())
        refuseValue();
    choose(row == rows.end() ? -1 : static_cast<int>(row - rows.begin()));
}

} // namespace host
