/*
 * Models workbooks, worksheets and ranges as objects that a macro can call by name. A sheet keeps
 * its cells in a sparse map, and a range holds no cells but its sheet and an area, so ranges that
 * overlap see each other's changes. A range writes through Range::change, which refuses a
 * protected sheet and creates cells that are not there yet, while reading a value creates none.
 * Cell::enter decides which type a given value takes. A text that names a range is looked up among
 * the sheet's defined names first and then read by Area::parse.
 */
#include "host/workbook.h"

#include "runtime/text.h"
#include "workbook/design.h"

#include <algorithm>
#include <cwchar>
#include <ranges>

namespace host {
namespace {

constexpr std::size_t longestText = 32767, longestLink = 2000;
constexpr SCODE nameError = static_cast<SCODE>(0x800A07ED);

// Expects lower case. Letters count in base 26 from a = 1, so "ab12" is column 1 * 26 + 2 = 28,
// row 12. Anything left over, or a missing part, raises.
Area parseCell(std::wstring_view address) {
    int column = 0, row = 0;
    std::wstring_view rest = address;
    // Stops as soon as the column is too large, so that a long word cannot overflow the int; the
    // check below then refuses it. The row is read in the same way.
    for (; !rest.empty() && rest[0] >= L'a' && rest[0] <= L'z' && column <= Area::lastColumn; rest.remove_prefix(1))
        column = column * 26 + (rest[0] - L'a' + 1);
    for (; !rest.empty() && rest[0] >= L'0' && rest[0] <= L'9' && row <= Area::lastRow; rest.remove_prefix(1))
        row = row * 10 + (rest[0] - L'0');
    if (!rest.empty() || row < 1 || row > Area::lastRow || column < 1 || column > Area::lastColumn)
        raise(L"Die Methode 'Range' für das Objekt '_Worksheet' ist fehlgeschlagen");
    return Area::cell(row, column);
}

Variant typedInAmerican(const std::wstring& text) {
    if (text.starts_with(L'='))
        return Variant::error(nameError);
    if (sameName(text, L"True") || sameName(text, L"False"))
        return sameName(text, L"True");
    wchar_t* end = nullptr;
    const double number = std::wcstod(text.c_str(), &end);
    // wcstod would also take "1e5", "0x10" or "inf"; the list of characters leaves those as text.
    if (*end == L'\0' && text.find_first_not_of(L"+-.0123456789") == text.npos)
        return number;
    Variant value = text;
    // Just a text with a slash is tried as a date. If the conversion fails, the assignment does
    // not happen and the value is still the text.
    if (text.find(L'/') != text.npos)
        vex::attempt([&] { value = coerce(value, VT_DATE); });
    return value;
}

/// Forwards `Delete`, the one member of a range's hyperlinks that is used.
class RangeHyperlinks : public Dispatch {
public:
    explicit RangeHyperlinks(std::function<void()> remove) : Dispatch{L"Hyperlinks"} {
        method(L"Delete", std::move(remove));
    }
};

class Range : public Dispatch {
public:
    Range(Worksheet& sheet, Area area) : Dispatch{L"Range"}, sheet_{&sheet}, area_{area} {
        // Writing gives the same value to the whole area, and each cell reads it by its own number
        // format.
        property(
            L"Value", [this] { return value(); },
            [this](const Variant& value) { change([&](Cell& cell) { cell.enter(value); }); });
        property(L"CountLarge", [this] { return area_.count(); });
        add({.name = L"NumberFormat", .write = [this](Arguments format) { setNumberFormat(format[0]); }});
        add({.name = L"HorizontalAlignment",
             .write = [this](Arguments value) { change([&](Cell& cell) { cell.alignment = numberOf(value[0]); }); }});
        add({L"Offset", 2, [this](Arguments by) { return offset(numberOf(by[0]), numberOf(by[1])); }});
        add({L"Address", 2, [this](Arguments absolute) {
                 return numberOf(absolute[0]) || numberOf(absolute[1]) ? L'$' + area_.address() : area_.address();
             }});
        method(L"Select", [this] { sheet_->select(area_); });
        // Empties the values but leaves format, alignment and link as they are.
        method(L"ClearContents", [this] { change([](Cell& cell) { cell.value = {}; }); });
        property(L"Hyperlinks", [this] {
            // Holds a reference to the range, since a macro may keep the hyperlinks object longer
            // than the range itself.
            const auto remove = [self = Ref<Range>{this}] { self->change([](Cell& cell) { cell.hyperlink = {}; }); };
            return reference(make<RangeHyperlinks>(remove).get());
        });
        enumerable([this] { return cursor(); });
    }

    void change(const std::function<void(Cell&)>& how) {
        // Tested before the loop, so a protected sheet is left wholly untouched, without new empty
        // cells that would widen its used area.
        if (sheet_->isProtected)
            raise(L"Die Zelle befindet sich auf einem schreibgeschützten Blatt.");
        for (int row = area_.top; row <= area_.bottom; ++row)
            for (int column = area_.left; column <= area_.right; ++column)
                how(sheet_->cell(row, column));
    }

    // Takes the larger of the tops and lefts and the smaller of the bottoms and rights: B2:C4 and
    // C3:D9 give C3:C4. For A1 and C1 the left is 3 and the right 1, so they have nothing in
    // common and the answer is Nothing.
    Variant intersect(const Range& other) const {
        if (sheet_.get() != other.sheet_.get())
            raise(L"Die Methode 'Intersect' für das Objekt '_Application' ist fehlgeschlagen");
        const Area &a = area_, &b = other.area_;
        const Area common{std::max(a.top, b.top), std::max(a.left, b.left), std::min(a.bottom, b.bottom),
                          std::min(a.right, b.right)};
        return reference(common.top <= common.bottom && common.left <= common.right ? sheet_->range(common).get()
                                                                                    : nullptr);
    }

private:
    Variant valueAt(int row, int column) const {
        // Worksheet::cell would add an entry for an untouched cell, so mere reading would change
        // the used area.
        const auto found = sheet_->cells.find({row, column});
        return found == sheet_->cells.end() ? Variant{} : found->second.value;
    }

    // One cell gives its plain value, a larger area an array of rows and columns, both counted
    // from 1.
    Variant value() const {
        if (area_.isOneCell())
            return valueAt(area_.top, area_.left);
        SAFEARRAYBOUND bounds[] = {{static_cast<ULONG>(area_.bottom - area_.top + 1), 1},
                                   {static_cast<ULONG>(area_.right - area_.left + 1), 1}};
        // Four whole columns, 4,194,304 cells, are the most that is tried; a larger area fails
        // before anything is allocated.
        if (area_.count() > 4 * Area::lastRow)
            throw vex::Error{E_OUTOFMEMORY};
        Variant values;
        VARIANT& raw = *values.put();
        raw.parray = SafeArrayCreate(VT_VARIANT, 2, bounds);
        raw.vt = VT_ARRAY | VT_VARIANT;
        // Goes through the touched cells instead of the area, as the new array is already empty
        // elsewhere. For C4:D6 the cell D5 gets index 2, 2, while A1 gets -2, -1, which is out of
        // bounds and leaves the array as it was.
        for (const auto& [place, cell] : sheet_->cells) {
            LONG index[] = {place.first - area_.top + 1, place.second - area_.left + 1};
            SafeArrayPutElement(raw.parray, index, const_cast<VARIANT*>(&cell.value.raw())); // refuses the others
        }
        return values;
    }

    void setNumberFormat(const Variant& format) {
        if (!format.isText() || format.text().empty())
            raise(L"Die NumberFormat-Eigenschaft des Range-Objektes kann nicht festgelegt werden.");
        change([&](Cell& cell) { cell.numberFormat = format.text(); });
    }

    // The whole moved area must lie on the sheet, so A1 moved by -1 rows raises.
    Variant offset(int rows, int columns) const {
        const Area moved{area_.top + rows, area_.left + columns, area_.bottom + rows, area_.right + columns};
        if (moved.top < 1 || moved.left < 1 || moved.bottom > Area::lastRow || moved.right > Area::lastColumn)
            raise(L"Anwendungs- oder objektdefinierter Fehler");
        return reference(sheet_->range(moved).get());
    }

    // Goes along each row before the next: A1:B2 gives A1, B1, A2, B2. The position lives in the
    // closure, and an empty Variant marks the end.
    Cursor cursor() const {
        return [this, row = area_.top, column = area_.left]() mutable -> Variant {
            if (row > area_.bottom)
                return {};
            const Area next = Area::cell(row, column);
            if (++column > area_.right)
                column = area_.left, ++row;
            return reference(sheet_->range(next).get());
        };
    }

    Ref<Worksheet> sheet_;
    Area area_;
};

// Throws std::bad_cast if the object is not a range.
Range& rangeOf(const Variant& argument) {
    return dynamic_cast<Range&>(*argument.object().dispatch());
}

class SheetHyperlinks : public Dispatch {
public:
    SheetHyperlinks() : Dispatch{L"Hyperlinks"} {
        add({.name = L"Add", .arity = 3, .read = link, .parameterNames = {L"Anchor", L"Address", L"TextToDisplay"}});
    }

private:
    // The length is tested before a cell is touched. The text to display goes through Cell::enter,
    // so digits become a number unless the format is "@".
    static Variant link(Arguments arguments) {
        if (textOf(arguments[1]).size() > longestLink)
            raise(L"Anwendungs- oder objektdefinierter Fehler");
        rangeOf(arguments[0]).change([&](Cell& cell) {
            cell.hyperlink = textOf(arguments[1]);
            cell.enter(arguments[2]);
        });
        return {};
    }
};

} // namespace

// The corners may come in any order, so a selection dragged upwards and an address such as
// "F15:F4" both come out with the top left first.
Area spanning(const Area& a, const Area& b) {
    return {std::min(a.top, b.top), std::min(a.left, b.left), std::max(a.bottom, b.bottom), std::max(a.right, b.right)};
}

Area Area::parse(std::wstring_view address) {
    const std::wstring lower = vex::lowerCase(address);
    const auto colon = lower.find(L':');
    // Without a colon, substr takes the whole text. A second colon ends up in the other part,
    // where parseCell refuses it.
    const Area from = parseCell(lower.substr(0, colon));
    const Area to = colon == lower.npos ? from : parseCell(lower.substr(colon + 1));
    return spanning(from, to);
}

std::wstring Area::address() const {
    if (!isOneCell())
        return first().address() + L':' + cell(bottom, right).address();
    std::wstring letters;
    // Letters have no zero, hence the - 1: column 28 gives 27 % 26 = 1, a B, then 27 / 26 = 1, an
    // A before it, so "AB".
    for (int column = left; column > 0; column = (column - 1) / 26)
        letters.insert(letters.begin(), static_cast<wchar_t>(L'A' + (column - 1) % 26));
    return vex::numbered(letters, top);
}

void Cell::enter(const Variant& given) {
    if (given.isText() && given.text().size() > longestText)
        raise(L"Der Text ist für eine Zelle zu lang.");
    if (given.type() == VT_DATE && given.raw().date < 0)
        raise(L"Excel kennt kein Datum vor 1900.");
    // Has to come before the reading of texts, where an empty one would pass as the number 0.
    // Below, whole numbers and singles become doubles, while dates and truth values stay as they
    // are.
    if (given.isNull() || (given.isText() && given.text().empty()))
        value = {};
    else if (given.isText() && numberFormat != L"@")
        value = typedInAmerican(std::wstring{given.text()});
    else if (given.type() == VT_I2 || given.type() == VT_I4 || given.type() == VT_R4)
        value = coerce(given, VT_R8);
    else
        value = given;
}

Worksheet::Worksheet(std::wstring sheetName) : Dispatch{L"Worksheet"}, name{std::move(sheetName)} {
    property(L"Name", [this] { return name; });
    property(L"Hyperlinks", [] { return reference(make<SheetHyperlinks>().get()); });
    property(L"UsedRange", [this] { return reference(range(usedArea()).get()); });
    add({L"Range", 1, [this](Arguments name) { return reference(range(resolve(name[0].text())).get()); }});
}

Cell& Worksheet::operator[](std::wstring_view nameOrAddress) {
    const Area area = resolve(nameOrAddress);
    return cell(area.top, area.left);
}

// A defined name wins over an address that is spelt the same. What is neither raises in
// Area::parse.
Area Worksheet::resolve(std::wstring_view nameOrAddress) const {
    const auto defined = definedNames.find(vex::lowerCase(nameOrAddress));
    return defined == definedNames.end() ? Area::parse(nameOrAddress) : defined->second;
}

Ref<Dispatch> Worksheet::range(Area area) {
    return new Range{*this, area};
}

Area Worksheet::usedArea() const {
    if (cells.empty())
        return {};
    // The map is sorted by row and then column, so its ends give the rows but not the columns.
    // Cells E2 and A4 give rows 2 to 4 from the ends and columns 1 to 5 from the scan.
    const auto [left, right] = std::ranges::minmax(cells | std::views::keys | std::views::values);
    return {cells.begin()->first.first, left, cells.rbegin()->first.first, right};
}

void Worksheet::select(Area area) {
    // The selection is already the new one when the listeners run, so a listener that selects the
    // same area again does not set them off anew.
    if (std::exchange(selection, area) == area)
        return;
    const Ref<Dispatch> target = range(area);
    // Runs over a copy, as a listener may add or remove listeners. One that was removed meanwhile
    // is skipped.
    for (const auto& [key, listener] : decltype(selectionListeners){selectionListeners})
        if (selectionListeners.contains(key))
            listener(*target);
}

Variant intersect(Arguments ranges) {
    return rangeOf(ranges[0]).intersect(rangeOf(ranges[1]));
}

// Without a backslash rfind gives npos, and npos + 1 is 0, so the whole path becomes the name. The
// application is held by plain reference and must outlive the workbook.
Workbook::Workbook(std::wstring path, Dispatch& application)
    : Dispatch{L"Workbook"}, fullName{std::move(path)}, name_{fullName.substr(fullName.rfind(L'\\') + 1)} {
    property(L"FullName", [this] { return fullName; });
    property(L"Application", [&application] { return reference(&application); });
    property(L"Sheets", [this] { return reference(sheets.get()); });
    method(L"Save", [this] {
        if (isReadOnly)
            raise(L"Die Datei ist schreibgeschützt.");
        ++saves;
        if (onSave)
            onSave();
    });
    add({L"FollowHyperlink", 1,
         [this](Arguments address) { return onFollowHyperlink(textOf(address[0])), Variant{}; }});
}

Worksheet& Workbook::addSheet(std::wstring name) {
    const auto added = make<Worksheet>(std::move(name));
    sheets->append(*added);
    return *added;
}

Worksheet& Workbook::sheet(std::wstring_view name) {
    Dispatch* const found = sheets->find(name);
    if (!found)
        throw vex::Error{DISP_E_BADINDEX};
    // Relies on the collection holding nothing but worksheets, as addSheet puts them there.
    return static_cast<Worksheet&>(*found);
}

void Workbook::addDesignedSheets() {
    for (const design::Cell& designed : design::cells()) {
        // A sheet is added at its first designed cell, so the sheets come in the order in which
        // the design first mentions them.
        Worksheet& owner = sheets->find(designed.sheet) ? sheet(designed.sheet) : addSheet(designed.sheet);
        if (!designed.name.empty())
            owner.definedNames[vex::lowerCase(designed.name)] = Area::parse(designed.address);
        // For an address of several cells this is the first, while the defined name above covers
        // them all.
        Cell& cell = owner[designed.address];
        cell.numberFormat = designed.numberFormat;
        std::visit(
            [&](const auto& value) {
                // A cell without a value keeps its empty one. Others are set directly and not
                // through enter, so a designed text is not read as a number or date.
                if constexpr (!std::is_same_v<decltype(value), const std::monostate&>)
                    cell.value = value;
            },
            designed.value);
    }
}

} // namespace host
