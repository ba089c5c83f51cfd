/*
 * Offers an application object under Excel's member names, with its file dialog and a Match
 * function. The constructor registers members that read the public fields at each call, so whoever
 * sets those fields decides what callers see. A FileDialog shares its setup with the Filters
 * objects it hands out and passes it to onPickFile when shown.
 */
#include "host/application.h"

#include "runtime/array.h"
#include "runtime/text.h"

namespace host {
namespace {

constexpr SCODE notAvailable = static_cast<SCODE>(0x800A07FA);

bool matches(std::wstring_view pattern, std::wstring_view text) {
    if (pattern.empty())
        return text.empty();
    // The star takes either nothing or one more character and stays in force, so all splits are
    // tried.
    if (pattern[0] == L'*')
        return matches(pattern.substr(1), text) || (!text.empty() && matches(pattern, text.substr(1)));
    // Decided before the tilde is dropped, so that ~? asks for a real question mark. A tilde at
    // the very end stands for itself.
    const bool anyCharacter = pattern[0] == L'?';
    if (pattern[0] == L'~' && pattern.size() > 1)
        pattern.remove_prefix(1);
    return !text.empty() && (anyCharacter || pattern[0] == text[0]) && matches(pattern.substr(1), text.substr(1));
}

Variant match(Arguments arguments) {
    if (numberOf(arguments[2]) != 0)
        raise(L"The stand-in matches exactly or not at all.");
    const std::wstring pattern = vex::lowerCase(arguments[0].text());
    const vex::Array list{arguments[1].raw()};
    // A longer pattern is not looked for at all and ends as not available.
    if (pattern.size() <= 255)
        for (auto index = list.lower(); index <= list.upper(); ++index)
            if (matches(pattern, vex::lowerCase(textOf(list[index]))))
                return static_cast<double>(index - list.lower() + 1);
    // The failure is returned as an error value, not raised. A hit is counted from 1 whatever the
    // list's lower bound: index 2 in a list from 0 gives 3.
    return Variant::error(notAvailable);
}

class Filters : public Dispatch {
public:
    // Each closure holds a share of the picker, so the object stays usable after its dialog is
    // gone.
    explicit Filters(const std::shared_ptr<FilePicker>& picker) : Dispatch{L"FileDialogFilters"} {
        method(L"Clear", [picker] { picker->filters.clear(); });
        add({L"Add", 2, [picker](Arguments filter) {
                 picker->filters.emplace_back(textOf(filter[0]), textOf(filter[1]));
                 return Variant{};
             }});
    }
};

class SelectedItems : public Dispatch {
public:
    // The choice is copied, so showing the dialog again does not change items already handed out.
    explicit SelectedItems(const std::optional<std::wstring>& chosen) : Dispatch{L"FileDialogSelectedItems"} {
        add({L"Item", 1, [chosen](Arguments index) {
                 if (!chosen || numberOf(index[0]) != 1)
                     throw vex::Error{DISP_E_BADINDEX};
                 return *chosen;
             }});
    }
};

class FileDialog : public Dispatch {
public:
    explicit FileDialog(Application& application) : Dispatch{L"FileDialog"} {
        field(L"Title", picker_->title);
        field(L"AllowMultiSelect", picker_->allowsSeveral);
        property(L"Filters", [this] { return reference(make<Filters>(picker_).get()); });
        property(L"SelectedItems", [this] { return reference(make<SelectedItems>(chosen_).get()); });
        // Cancel empties chosen_ as well, so an earlier choice does not survive it and item 1 then
        // fails.
        property(L"Show", [this, &application] { return (chosen_ = application.onPickFile(*picker_)) ? -1 : 0; });
    }

private:
    std::shared_ptr<FilePicker> picker_ = std::make_shared<FilePicker>();
    std::optional<std::wstring> chosen_;
};

} // namespace

AddIn::AddIn(std::wstring name) : Dispatch{L"AddIn"}, name_{std::move(name)} {
    property(L"Name", [this] { return name_; });
    field(L"Installed", installed);
}

Application::Application() : Dispatch{L"Application"} {
    property(L"Workbooks", [this] { return reference(workbooks.get()); });
    property(L"AddIns", [this] { return reference(addIns.get()); });
    property(L"ThisWorkbook", [this] { return reference(thisWorkbook); });
    property(L"ActiveSheet", [this] { return reference(activeSheet); });
    property(L"ActiveCell", [this] {
        return reference(activeSheet ? activeSheet->range(activeSheet->selection.first()).get() : nullptr);
    });
    // A selected shape goes before the cells. With neither a sheet nor a shape the answer is an
    // empty object.
    property(L"Selection", [this] {
        return reference(activeSheet && !selectedShape ? activeSheet->range(activeSheet->selection).get()
                                                       : selectedShape.get());
    });
    field(L"ScreenUpdating", screenUpdating);
    property(L"UsableWidth", [this] { return usableWidth; });
    property(L"UsableHeight", [this] { return usableHeight; });
    add({L"Match", 3, match});
    add({L"Intersect", 2, intersect});
    add({L"FileDialog", 1, [this](Arguments type) {
             constexpr int filePicker = 3;
             if (numberOf(type[0]) != filePicker)
                 raise(L"The stand-in has the file picker only.");
             return reference(make<FileDialog>(*this).get());
         }});
}

// The collection keeps the workbook alive once the local reference goes. Not to be called after
// quit, which drops the collection.
Workbook& Application::open(std::wstring fullName) {
    const auto workbook = make<Workbook>(std::move(fullName), *this);
    workbooks->append(*workbook);
    return *workbook;
}

// Lookup stops at the first member of a name, so the function given first stays in use if this is
// called again.
void Application::offerFollowHyperlink(std::function<void(const std::wstring&)> follow) {
    add({L"FollowHyperlink", 1, [follow](Arguments address) { return follow(textOf(address[0])), Variant{}; }});
}

// The plain pointers own nothing and are cleared before the collections let go of what they point
// to.
void Application::quit() {
    thisWorkbook = nullptr;
    activeSheet = nullptr;
    selectedShape = {};
    workbooks = {};
    addIns = {};
}

} // namespace host
