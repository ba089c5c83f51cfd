/*
 * Builds a form from its design and ties it to the library. The constructor adds the form's own
 * members and then its controls in the order of the design, each below a holder built before it.
 * Selections on the watched sheet travel through `watch` to an export that takes the form first.
 */
#include "host/form.h"

#include <algorithm>

namespace host {
namespace {

// A kind not named here becomes a plain `Control`.
Ref<Control> create(const design::Control& design, Form* form, Control* parent) {
    if (design.kind == L"TextBox")
        return new TextBox{design, form, parent};
    if (design.kind == L"CheckBox")
        return new CheckBox{design, form, parent};
    if (design.kind == L"ComboBox" || design.kind == L"ListBox")
        return new ListBox{design, form, parent};
    if (design.kind == L"MultiPage")
        return new MultiPage{design, form, parent};
    if (design.kind == L"Frame" || design.kind == L"Page")
        return new Container{design, form, parent};
    return new Control{design, form, parent};
}

} // namespace

Form::Form(const Library& library)
    : Container{design::form().window, this, nullptr}, width{design.width}, height{design.height}, library_{library} {
    visible = false;
    field(L"Left", left);
    field(L"Top", top);
    field(L"Width", width);
    field(L"Height", height);
    add({L"Show", 1, [this](Arguments modal) {
             if (numberOf(modal[0]) != 0)
                 raise(L"The stand-in shows its form modelessly only.");
             // Only the step from hidden to visible raises Activate; a second Show changes
             // nothing.
             if (!std::exchange(visible, true))
                 raiseEvent(L"Activate");
             return Variant{};
         }});
    method(L"Hide", [this] { visible = false; });
    objectProperty(L"CurrentWorksheet", [this](const vex::Object& sheet) {
        watch(sheet ? &dynamic_cast<Worksheet&>(*sheet.dispatch()) : nullptr);
    });
    for (const design::Control& control : design::form().controls)
        build(control);
}

Form::~Form() {
    // The sheet's listener holds a bare `this`, so it has to go with the form.
    watch(nullptr);
    // A control may outlive its form in someone else's reference, and must not point back to it
    // then.
    for (const Ref<Control>& part : parts_)
        part->form = nullptr, part->parent = nullptr;
}

void Form::build(const design::Control& designed) {
    // The design has to list a holder before its contents. The search runs backwards, so the
    // latest part of that name wins.
    Control* const holder =
        designed.parent.empty() ? this : std::find_if(parts_.rbegin(), parts_.rend(), [&](const auto& part) {
                                             return part->label() == designed.parent;
                                         })->get();
    Control& control = *parts_.emplace_back(create(designed, this, holder));
    if (auto* pages = dynamic_cast<MultiPage*>(holder))
        return pages->addPage(static_cast<Container&>(control));
    // A text box in a frame is thus found through the frame as well as through the form.
    for (Control* outer = holder; outer; outer = outer->parent)
        if (auto* container = dynamic_cast<Container*>(outer))
            container->controls->append(control);
    property(designed.name, [&control] { return reference(&control); });
}

void Form::watch(Worksheet* sheet) {
    if (watched_)
        watched_->selectionListeners.erase(this);
    watched_ = sheet;
    if (watched_)
        watched_->selectionListeners[this] = [this](Dispatch& range) {
            IDispatch* target = &range;
            call("CurrentWorksheet_SelectionChange", &target);
        };
}

void Form::terminate() {
    // The flag is set first, because `call` takes and releases a reference of its own, which may
    // lead back here.
    if (!std::exchange(terminated_, true))
        call("UserForm_Terminate");
}

} // namespace host
