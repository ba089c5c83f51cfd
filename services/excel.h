// Thin named types over the members of Excel's object model that Zelvano uses.
#pragma once

#include "runtime/object.h"
#include "runtime/operations.h"

namespace zelvano {

using vex::Date;
using vex::Day;
using vex::Name;
using vex::Object;
using vex::Variant;

class Range : public Object {
public:
    explicit Range(Object range = {}) : Object{std::move(range)} {}

    /// The most characters that a cell holds.
    static constexpr std::size_t longestText = 32767;

    Variant value() const { return get(L"Value"); }
    void setValue(const Variant& value) const { put(L"Value", value); }
    void setNumberFormat(const Variant& format) const { put(L"NumberFormat", format); }
    void alignRight() const { put(L"HorizontalAlignment", xlRight); }
    void clearContents() const { call(L"ClearContents"); }
    void select() const { call(L"Select"); }
    Range offset(int rows, int columns) const { return Range{child(L"Offset", rows, columns)}; }
    /// As in "C4", without dollar signs.
    std::wstring address() const { return vex::toText(call(L"Address", false, false)); }
    bool hasSeveralCells() const { return vex::toNumber(get(L"CountLarge")) > 1; }
    vex::Items<Range> cells() const { return vex::Items<Range>{*this}; }

private:
    static constexpr int xlRight = -4152;
};

class Worksheet : public Object {
public:
    explicit Worksheet(Object sheet = {}) : Object{std::move(sheet)} {}

    std::wstring name() const { return vex::toText(get(L"Name")); }
    Range range(std::wstring_view nameOrAddress) const { return Range{child(L"Range", nameOrAddress)}; }
    Range usedRange() const { return Range{child(L"UsedRange")}; }
};

class Workbook : public Object {
public:
    explicit Workbook(Object workbook) : Object{std::move(workbook)} {}

    std::wstring fullName() const { return vex::toText(get(L"FullName")); }
    Worksheet sheet(std::wstring_view name) const { return Worksheet{item(L"Sheets", name)}; }
    void save() const { call(L"Save"); }
    void followHyperlink(std::wstring_view address) const { call(L"FollowHyperlink", address); }
};

class Application : public Object {
public:
    explicit Application(Object application = {}) : Object{std::move(application)} {}

    Workbook thisWorkbook() const { return Workbook{child(L"ThisWorkbook")}; }
    Workbook workbook(std::wstring_view name) const { return Workbook{item(L"Workbooks", name)}; }
    Worksheet activeSheet() const { return Worksheet{child(L"ActiveSheet")}; }
    Range activeCell() const { return Range{child(L"ActiveCell")}; }
    Range selection() const { return Range{child(L"Selection")}; }
    /// Nothing where they have no cell in common.
    Range intersect(const Range& a, const Range& b) const { return Range{child(L"Intersect", a, b)}; }
    void setScreenUpdating(bool on) const { put(L"ScreenUpdating", on); }
};

/// Keeps Excel from redrawing until the end of the scope, however that is left.
class ScreenUpdatingOff {
public:
    explicit ScreenUpdatingOff(Application application) : application_{std::move(application)} {
        application_.setScreenUpdating(false);
    }
    ScreenUpdatingOff(const ScreenUpdatingOff&) = delete;
    ~ScreenUpdatingOff() {
        vex::attempt([this] { application_.setScreenUpdating(true); });
    }

private:
    Application application_;
};

} // namespace zelvano
