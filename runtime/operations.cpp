#include "runtime/operations.h"

#include "runtime/binding.h"

namespace vex {
namespace {

Variant convert(const Variant& value, VARTYPE type) {
    Variant result;
    check(table().convert(&value.raw(), type, result.put()));
    return result;
}

template <class Entry, class... Arguments>
std::wstring textFrom(Entry entry, Arguments... arguments) {
    Bstr result;
    check(entry(arguments..., result.put()));
    return result.str();
}

} // namespace

std::wstring toText(const Variant& value) {
    return std::wstring{value.isText() ? value.text() : convert(value, VT_BSTR).text()};
}

std::wstring joinText(const Variant& value) {
    return value.isNull() ? std::wstring{} : toText(value);
}

std::int16_t toInteger(const Variant& value) {
    return convert(value, VT_I2).raw().iVal;
}

std::int32_t toLong(const Variant& value) {
    return convert(value, VT_I4).raw().lVal;
}

double toNumber(const Variant& value) {
    return convert(value, VT_R8).raw().dblVal;
}

bool toBoolean(const Variant& value) {
    return convert(value, VT_BOOL).raw().boolVal != VARIANT_FALSE;
}

Date toDate(const Variant& value) {
    return Date{convert(value, VT_DATE).raw().date};
}

std::optional<Date> asDate(const Variant& value) {
    if (value.type() == VT_DATE)
        return Date{value.raw().date};
    Variant date;
    if (!value.isText() || value.text().empty() || FAILED(table().convert(&value.raw(), VT_DATE, date.put())))
        return std::nullopt;
    return Date{date.raw().date};
}

bool equals(const Variant& value, double number) {
    return !value.isNull() && toNumber(value) == number;
}

std::wstring format(const Variant& value, const wchar_t* pattern) {
    return textFrom(table().format, &value.raw(), pattern);
}

std::wstring shortDate(Date date) {
    return textFrom(table().shortDate, date.serial());
}

std::wstring monthName(int month) {
    return textFrom(table().monthName, month);
}

Date now() {
    return Date{table().now()};
}

std::chrono::duration<double> steadyTime() {
    return std::chrono::duration<double>{table().steadySeconds()};
}

std::wstring environment(const wchar_t* name) {
    return textFrom(table().environment, name);
}

bool exists(const std::wstring& path, Find what) {
    return path.find(L'\0') == path.npos && table().exists(path.c_str(), what == Find::filesAndFolders);
}

std::optional<std::wstring> readTextFile(const std::wstring& path) {
    Bstr text;
    const HRESULT result = table().readTextFile(path.c_str(), text.put());
    if (result == HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND) || result == HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND))
        return std::nullopt;
    check(result);
    return text.str();
}

void writeTextFile(const std::wstring& path, std::wstring_view text) {
    check(table().writeTextFile(path.c_str(), Bstr{text}.get()));
}

void copyFile(const std::wstring& from, const std::wstring& to) {
    check(table().copyFile(from.c_str(), to.c_str()));
}

void moveFile(const std::wstring& from, const std::wstring& to) {
    check(table().moveFile(from.c_str(), to.c_str()));
}

void deleteFile(const std::wstring& path) {
    check(table().deleteFile(path.c_str()));
}

void tell(const std::wstring& text, Message kind) {
    table().messageBox(text.c_str(), static_cast<std::uint32_t>(kind), nullptr);
}

bool ask(const std::wstring& question, const wchar_t* title) {
    return table().messageBox(question.c_str(), MB_YESNO | MB_ICONQUESTION, title) == IDYES;
}

void shell(const wchar_t* program, const wchar_t* argument) {
    check(table().shell(program, argument, SW_SHOWNORMAL));
}

void doEvents() {
    table().doEvents();
}

} // namespace vex
