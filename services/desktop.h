// The clipboard and a window's icon, straight from Windows and in the ANSI code page.
#pragma once

#include <cstdint>
#include <string_view>

namespace zelvano {

/// Leaves the clipboard as it was where it cannot be had.
void TextInZwischenablage(std::wstring_view text);

// Window handles cross as 32-bit values in both widths; Windows keeps them that small.

void FormIconSetzen(std::int32_t window, std::wstring_view iconPath);
/// The form window with that caption, or 0.
std::int32_t FormHandleHolen(std::wstring_view caption);

} // namespace zelvano
