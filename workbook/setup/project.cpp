/*
 * Fills a workbook's VBA project from the design tables and a folder of source files. The form is
 * built first, control by control, because the file with its code looks it up by name afterwards.
 * Each .vba file then replaces the code of one component, which its name selects or has created.
 */
#include "workbook/setup/project.h"

#include "runtime/files.h"
#include "runtime/text.h"
#include "workbook/design.h"

namespace setup {
namespace {

using vex::Object;

// Sent to Excel as plain numbers, so the values must stay those of its component types.
enum class ComponentKind { standardModule = 1, classModule = 2, form = 3 };

Object addComponent(const Object& components, ComponentKind kind, const std::wstring& name) {
    Object component = components.child(L"Add", static_cast<int>(kind));
    component.put(L"Name", name);
    return component;
}

// A page is made by its MultiPage's own collection and is finished with name and caption. Anything
// else is created from its class name: the kind "Label" becomes "Forms.Label.1".
Object addControl(const Object& parent, const design::Control& designed) {
    if (designed.kind == L"Page")
        return parent.child(L"Pages").child(L"Add", designed.name, designed.caption);
    Object control = parent.child(L"Controls").child(L"Add", L"Forms." + designed.kind + L".1", designed.name);
    // The MultiPage starts empty so that only designed pages are in it. Text, list and combo boxes
    // have no caption; a CheckBox does, although its kind ends in "Box" too.
    if (designed.kind == L"MultiPage")
        control.child(L"Pages").call(L"Clear"); // it comes with two
    else if (!designed.kind.ends_with(L"Box") || designed.kind == L"CheckBox")
        control.put(L"Caption", designed.caption);
    control.put(L"ControlTipText", designed.tooltip);
    for (const auto& [property, value] : designed.properties)
        control.put(property, value);
    // Position and size follow the properties, so that the designed measures have the last word.
    control.put(L"Left", designed.left);
    control.put(L"Top", designed.top);
    control.put(L"Width", designed.width);
    control.put(L"Height", designed.height);
    return control;
}

void addForm(const Object& components, const design::Form& form) {
    const Object component = addComponent(components, ComponentKind::form, form.window.name);
    const auto set = [&](const wchar_t* property, const vex::Variant& value) {
        component.item(L"Properties", property).put(L"Value", value);
    };
    constexpr int whereItWasPut = 0;
    set(L"Caption", form.window.caption);
    set(L"Width", form.window.width);
    set(L"Height", form.window.height);
    set(L"StartUpPosition", whereItWasPut);

    const Object designer = component.child(L"Designer");
    designer.child(L"Font").put(L"Name", form.fontName);
    designer.child(L"Font").put(L"Size", form.fontSize);
    // The empty name stands for the form itself. A parent must be in the map before its children,
    // otherwise at() throws.
    std::map<std::wstring, Object> added{{L"", designer}};
    for (const design::Control& control : form.controls)
        added[control.name] = addControl(added.at(control.parent), control);
}

void setCode(const Object& component, const std::wstring& code) {
    const Object module = component.child(L"CodeModule");
    // The editor may have put in an Option Explicit of its own.
    if (const vex::Variant lines = module.get(L"CountOfLines"); lines.raw().lVal > 0)
        module.call(L"DeleteLines", 1, lines);
    module.call(L"InsertLines", 1, code);
}

} // namespace

void fillProject(const Object& workbook, const Object& components, const std::filesystem::path& folder) {
    addForm(components, design::form());
    // "mod" and "cls" names create a new component on each call, so the workbook must not contain
    // them yet. Any other name has to exist already, as the form does by now.
    const auto componentFor = [&](const std::wstring& name) {
        if (name.starts_with(L"mod"))
            return addComponent(components, ComponentKind::standardModule, name);
        if (name.starts_with(L"cls"))
            return addComponent(components, ComponentKind::classModule, name);
        // A German Excel may call the workbook's module otherwise.
        return components.child(L"Item", name == L"ThisWorkbook" ? workbook.get(L"CodeName") : vex::Variant{name});
    };
    // The order of the files is not fixed, so none may rely on another having been read. Other
    // extensions are passed over, ".VBA" in capitals among them.
    for (const std::filesystem::path& file : std::filesystem::directory_iterator{folder})
        if (file.extension() == L".vba")
            setCode(componentFor(file.stem()), vex::decode(vex::readFile(file), CP_UTF8).value());
}

} // namespace setup
