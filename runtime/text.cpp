/*
 * Trims, lower-cases and converts the runtime's strings. encode and decode each run their
 * conversion twice, first with no room to learn the size and then to fill a buffer of just that
 * size; wellFormed chains the two.
 */
#include "runtime/text.h"

#include "runtime/error.h"

namespace vex {

std::wstring trim(std::wstring_view text) {
    const auto first = text.find_first_not_of(L' ');
    if (first == text.npos)
        return {};
    // L"  ab " has its first letter at 2 and its last at 3, so 3 + 1 - 2 = 2 characters are kept.
    return std::wstring{text.substr(first, text.find_last_not_of(L' ') + 1 - first)};
}

std::wstring_view withoutTrailingLineBreaks(std::wstring_view text) {
    // lineBreak serves as a set here, so a lone CR or LF goes too. If nothing else is left, npos +
    // 1 wraps to 0 and the view is empty. The view points into the caller's text.
    return text.substr(0, text.find_last_not_of(lineBreak) + 1);
}

std::wstring lowerCase(std::wstring_view text) {
    std::wstring lower{text};
    CharLowerBuffW(lower.data(), static_cast<DWORD>(lower.size()));
    return lower;
}

std::wstring numbered(std::wstring_view stem, int number) {
    // std::to_wstring goes through printf, which would cost more than the host call the name is for.
    const std::string digits = std::to_string(number);
    return std::wstring{stem}.append(digits.begin(), digits.end());
}

std::string encode(std::wstring_view text, unsigned codePage) {
    // Windows rejects a length of zero, which the check below would take for a failure.
    if (text.empty())
        return {};
    const auto convert = [&](char* target, int room) {
        return WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), target, room, nullptr,
                                   nullptr);
    };
    const int size = convert(nullptr, 0);
    checkWin32(size > 0);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    convert(bytes.data(), size);
    return bytes;
}

std::optional<std::wstring> decode(std::string_view bytes, unsigned codePage) {
    if (bytes.empty())
        return std::wstring{};
    // With the flag, malformed UTF-8 makes the size call answer 0. readTextFile relies on that to
    // try another code page.
    const DWORD flags = codePage == CP_UTF8 ? MB_ERR_INVALID_CHARS : 0;
    const auto convert = [&](wchar_t* target, int room) {
        return MultiByteToWideChar(codePage, flags, bytes.data(), static_cast<int>(bytes.size()), target, room);
    };
    const int size = convert(nullptr, 0);
    if (size <= 0)
        return std::nullopt;
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    convert(text.data(), size);
    return text;
}

std::wstring wellFormed(std::wstring_view text) {
    // encode has already replaced what is malformed, so the strict decode finds a value.
    return decode(encode(text, CP_UTF8), CP_UTF8).value();
}

} // namespace vex
