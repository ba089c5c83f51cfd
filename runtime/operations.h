// The macro language's operations that go through the bound runtime.
#pragma once

#include "runtime/variant.h"

#include <optional>

namespace vex {

// Conversions follow the user's regional settings and round halves to even. Null fails.

std::wstring toText(const Variant& value);
/// As a value is joined to a text: Null counts as the empty text.
std::wstring joinText(const Variant& value);
std::int16_t toInteger(const Variant& value);
std::int32_t toLong(const Variant& value);
double toNumber(const Variant& value);
bool toBoolean(const Variant& value);
Date toDate(const Variant& value);

/// The date of a date value, or of a text that reads as one. A number is no date.
std::optional<Date> asDate(const Variant& value);
inline bool isDate(const Variant& value) {
    return asDate(value).has_value();
}

/// Compares as numbers. Null equals nothing.
bool equals(const Variant& value, double number);
inline bool isTrue(const Variant& value) {
    return equals(value, VARIANT_TRUE);
}

std::wstring format(const Variant& value, const wchar_t* pattern);
/// The regional short form, always with the whole year so that it reads back as the same day.
std::wstring shortDate(Date date);
std::wstring monthName(int month);

Date now();
inline Day today() {
    return now().day();
}
std::chrono::duration<double> steadyTime();

/// The empty text for a variable that is not set.
std::wstring environment(const wchar_t* name);

enum class Find { files, filesAndFolders };
/// False for an empty name, a pattern, and what is hidden.
bool exists(const std::wstring& path, Find what);
/// Nothing where there is no such file. A hidden one is read.
std::optional<std::wstring> readTextFile(const std::wstring& path);
/// Fails where the file exists.
void writeTextFile(const std::wstring& path, std::wstring_view text);
/// Fails where `to` exists.
void copyFile(const std::wstring& from, const std::wstring& to);
/// Replaces `to` in one step.
void moveFile(const std::wstring& from, const std::wstring& to);
void deleteFile(const std::wstring& path);

enum class Message : std::uint32_t { plain = 0, critical = 16, exclamation = 48, information = 64 };
void tell(const std::wstring& text, Message kind);
/// Asks with Yes and No; true for Yes.
bool ask(const std::wstring& question, const wchar_t* title);

/// Starts one of Windows' own programs in a normal window with the focus.
void shell(const wchar_t* program, const wchar_t* argument = nullptr);
void doEvents();

} // namespace vex
