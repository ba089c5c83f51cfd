/*
 * Writes dates in a fixed ten-character form and reads such texts back day first. The form is
 * checked before the digits are picked by position, so number can rely on getting digits.
 */
#include "entries/stored_date.h"

#include "runtime/operations.h"

#include <algorithm>
#include <cwchar>
#include <numeric>

namespace zelvano {
namespace {

constexpr std::wstring_view storedForm = L"dd.mm.yyyy";

bool hasStoredForm(std::wstring_view text) {
    // Texts of another length compare unequal too, so the substr calls in readDate stay within the
    // text.
    return std::ranges::equal(
        text, storedForm, [](wchar_t c, wchar_t place) { return place == L'.' ? c == place : c >= L'0' && c <= L'9'; });
}

int number(std::wstring_view digits) {
    return std::accumulate(digits.begin(), digits.end(), 0, [](int sum, wchar_t c) { return sum * 10 + (c - L'0'); });
}

} // namespace

std::wstring storedDateText(vex::Date date) {
    // Not the runtime's Format, which gives an early year fewer than four digits.
    wchar_t text[storedForm.size() + 1];
    std::swprintf(text, std::size(text), L"%02d.%02d.%04d", date.dayOfMonth(), date.month(), date.year());
    return text;
}

std::optional<vex::Date> readDate(const vex::Variant& value) {
    if (!value.isText() || !hasStoredForm(value.text()))
        return vex::asDate(value);
    const std::wstring_view text = value.text();
    const auto civil =
        std::chrono::year{number(text.substr(6))} / number(text.substr(3, 2)) / number(text.substr(0, 2));
    // A text like 31.02.2024 has the form but names no day: it gives nothing and is not tried
    // again by the regional settings.
    if (const vex::Date date{vex::Day{civil}}; civil.ok() && date.isValid())
        return date;
    return std::nullopt;
}

} // namespace zelvano
