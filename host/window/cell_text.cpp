/*
 * Converts between a cell's value and what its user sees or types, under the user's locale. `type`
 * stores a date, a number or the text itself, and may set the number format by which `shownText`
 * then displays the value. Where no format applies, `shownText` falls back on `editedText`.
 */
#include "host/window/cell_text.h"

#include <algorithm>
#include <optional>

namespace host::window {
namespace {

constexpr std::wstring_view general = L"General";
constexpr int xlLeft = -4131, xlCenter = -4108, xlRight = -4152;

std::optional<Variant> converted(const Variant& value, VARTYPE type) {
    Variant result;
    if (FAILED(VariantChangeTypeEx(result.put(), const_cast<VARIANT*>(&value.raw()), LOCALE_USER_DEFAULT,
                                   VARIANT_LOCALBOOL, type)))
        return std::nullopt;
    return result;
}

/// Windows would take "1.000" for a date, and "5.3.2024" for a number.
bool looksLikeDate(std::wstring_view text) {
    // A colon alone is enough: "8:30" is tried as a date, but "3/4", with a single separator, as a
    // number.
    return std::ranges::count_if(text, [](wchar_t c) { return c == L'.' || c == L'-' || c == L'/' || c == L' '; }) >=
               2 ||
           text.find(L':') != text.npos;
}

const wchar_t* formatFor(vex::Date date) {
    if (!date.hasDay())
        return L"HH:mm";
    return date.timeOfDay().count() == 0 ? L"dd.MM.yyyy" : L"dd.MM.yyyy HH:mm";
}

} // namespace

std::wstring editedText(const Cell& cell) {
    const auto text = converted(cell.value, VT_BSTR);
    return text ? std::wstring{text->text()} : L"#WERT!";
}

std::wstring shownText(const Cell& cell) {
    // Only dates and doubles are formatted. General, or a format that `VarFormat` rejects, gives
    // the plain text.
    const bool isNumber = cell.value.type() == VT_DATE || cell.value.type() == VT_R8;
    vex::Bstr text;
    if (!isNumber || cell.numberFormat == general ||
        FAILED(VarFormat(const_cast<VARIANT*>(&cell.value.raw()), const_cast<wchar_t*>(cell.numberFormat.c_str()), 0, 0,
                         0, text.put())))
        return editedText(cell);
    return text.str();
}

UINT shownAlignment(const Cell& cell) {
    switch (cell.alignment) {
    case xlLeft:
        return DT_LEFT;
    case xlCenter:
        return DT_CENTER;
    case xlRight:
        return DT_RIGHT;
    default:
        return cell.value.isText() ? DT_LEFT : DT_RIGHT;
    }
}

void type(Cell& cell, const std::wstring& text) {
    // Only one type is tried, and the text stays when that fails: "abc" is no number and is kept
    // as typed. Empty input empties the cell.
    cell.value = text.empty() ? Variant{} : converted(text, looksLikeDate(text) ? VT_DATE : VT_R8).value_or(text);
    if (cell.value.type() != VT_DATE)
        return;
    const vex::Date date{cell.value.raw().date};
    if (date.serial() < 0) // Excel knows no date before 1900
        cell.value = text;
    else if (cell.numberFormat == general)
        cell.numberFormat = formatFor(date);
}

} // namespace host::window
