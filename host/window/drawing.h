// Points, colours and fonts of a form, in Windows' terms.
#pragma once

#include "runtime/handle.h"

#include <cmath>
#include <string_view>

namespace host::window {

/// The program is not aware of the screen's resolution, so Windows grants it 96 pixels to the inch.
inline constexpr double pixelsPerPoint = 96.0 / 72;

inline LONG pixels(double points) {
    return std::lround(points * pixelsPerPoint);
}

inline RECT pixels(double left, double top, double width, double height) {
    return {pixels(left), pixels(top), pixels(left + width), pixels(top + height)};
}

/// From an OLE colour, which may name a system colour.
COLORREF colourOf(int oleColour);

/// The form's font; for a text with arrows or their like, which that may lack, a font that has them.
HFONT fontFor(std::wstring_view text = {}, bool bold = false);

/// Holds until the next call for that device.
HBRUSH brush(HDC device, COLORREF colour);
void fill(HDC device, const RECT& area, COLORREF colour);
void outline(HDC device, const RECT& area, COLORREF colour);
/// One line, centred from top to bottom. `alignment` is DT_LEFT, DT_CENTER or DT_RIGHT.
void drawLine(HDC device, RECT area, std::wstring_view text, UINT alignment, COLORREF colour, bool bold = false);

/// A window's device for the length of a WM_PAINT.
class Painting {
public:
    explicit Painting(HWND window) : window_{window} { BeginPaint(window_, &paint_); }
    Painting(const Painting&) = delete;
    ~Painting() { EndPaint(window_, &paint_); }

    HDC device() const { return paint_.hdc; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
};

} // namespace host::window
