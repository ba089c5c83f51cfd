/*
 * Names the tests' colours as Windows colour numbers.
 */
#pragma once

#include <windows.h>

namespace test {

inline constexpr int black = RGB(0, 0, 0), darkRed = RGB(139, 0, 0);
inline constexpr int lightYellow = RGB(255, 255, 204), pink = RGB(255, 182, 193), lightBlue = RGB(173, 216, 230);
// The high bit marks a system colour and exceeds int, hence the cast.
inline constexpr int grey = RGB(200, 200, 200), buttonFace = static_cast<int>(0x8000000F);

} // namespace test
