#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vex {

inline constexpr std::wstring_view lineBreak = L"\r\n";

/// Without leading and trailing spaces; tabs and line breaks stay.
std::wstring trim(std::wstring_view text);
std::wstring_view withoutTrailingLineBreaks(std::wstring_view text);
std::wstring lowerCase(std::wstring_view text);

/// "d" and 7 give "d7": how controls and cells of a family are named.
std::wstring numbered(std::wstring_view stem, int number);

std::string encode(std::wstring_view text, unsigned codePage);
/// Nothing where the bytes are not valid in that code page.
std::optional<std::wstring> decode(std::string_view bytes, unsigned codePage);
/// As it comes back from UTF-8: half a surrogate pair has become U+FFFD.
std::wstring wellFormed(std::wstring_view text);

} // namespace vex
