// The form and the sheets of form.py and sheets.py, as the stand-in host reads them.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace design {

/// From an event's name to the procedure of the export table that answers it.
using Events = std::map<std::wstring, std::string, std::less<>>;

struct Control {
    std::wstring kind, name, parent;
    double left, top, width, height;
    std::wstring caption, tooltip;
    bool stretches;
    Events events;
    /// In the order in which they are to be set.
    std::vector<std::pair<std::wstring, int>> properties;

    int property(std::wstring_view key, int otherwise = 0) const {
        const auto found = std::ranges::find(properties, key, &std::pair<std::wstring, int>::first);
        return found == properties.end() ? otherwise : found->second;
    }
};

struct Form {
    /// The form as a control of the kind "UserForm".
    Control window;
    std::wstring fontName;
    int fontSize;
    /// Parents come before their children.
    std::vector<Control> controls;
};

struct Cell {
    std::wstring sheet, address, name, numberFormat;
    std::variant<std::monostate, bool, double, std::wstring> value;
};

const Form& form();
const std::vector<Cell>& cells();

} // namespace design
