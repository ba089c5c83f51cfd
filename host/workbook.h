// Workbooks, sheets and cells.
#pragma once

#include "host/dispatch.h"

#include <map>

namespace host {

/// A rectangle of cells, counted from 1.
struct Area {
    static constexpr int lastRow = 1'048'576, lastColumn = 16'384;
    int top = 1, left = 1, bottom = 1, right = 1;

    static Area cell(int row, int column) { return {row, column, row, column}; }
    /// From "C4" or "F4:F15"; fails for anything else.
    static Area parse(std::wstring_view address);
    std::wstring address() const;
    bool isOneCell() const { return top == bottom && left == right; }
    double count() const { return (bottom - top + 1.0) * (right - left + 1.0); }
    Area first() const { return cell(top, left); }
    bool operator==(const Area&) const = default;
};

/// The smallest area that holds both.
Area spanning(const Area& a, const Area& b);

struct Cell {
    Variant value;
    std::wstring numberFormat = L"General";
    int alignment = 1;
    std::wstring hyperlink;

    /// Takes `given` as Excel does from a macro: a text is read as if typed in American English,
    /// unless the format is "@". The stand-in calculates nothing, so a formula gives #NAME?.
    void enter(const Variant& given);
};

class Workbook;

class Worksheet : public Dispatch {
public:
    explicit Worksheet(std::wstring name);

    std::wstring_view label() const override { return name; }
    Cell& cell(int row, int column) { return cells[{row, column}]; }
    /// The first cell of a defined name or an address.
    Cell& operator[](std::wstring_view nameOrAddress);
    Area resolve(std::wstring_view nameOrAddress) const;
    Ref<Dispatch> range(Area area);
    /// The smallest rectangle around the cells that were ever touched.
    Area usedArea() const;

    /// Raises SelectionChange where the selection is another than before.
    void select(Area area);

    std::wstring name;
    /// By row and column; only those that were ever touched.
    std::map<std::pair<int, int>, Cell> cells;
    /// By their names in lower case.
    std::map<std::wstring, Area> definedNames;
    bool isProtected = false;
    Area selection;
    /// Who listens to SelectionChange, each under a key of its own.
    std::map<const void*, std::function<void(Dispatch& target)>> selectionListeners;
};

/// The cells that two ranges have in common, or Nothing.
Variant intersect(Arguments ranges);

class Workbook : public Dispatch {
public:
    Workbook(std::wstring fullName, Dispatch& application);

    /// The file's name, without its folder.
    std::wstring_view label() const override { return name_; }
    Worksheet& addSheet(std::wstring name);
    Worksheet& sheet(std::wstring_view name);
    /// Adds the two sheets of the add-in, as they are when it is new.
    void addDesignedSheets();

    const std::wstring fullName;
    const Ref<Collection> sheets = make<Collection>(L"Sheets", 1);
    bool isReadOnly = false;
    int saves = 0;
    std::function<void()> onSave;
    std::function<void(const std::wstring& address)> onFollowHyperlink;
    /// Who listens to BeforeClose, each under a key of its own.
    std::map<const void*, std::function<void()>> closeListeners;

private:
    std::wstring name_;
};

} // namespace host
