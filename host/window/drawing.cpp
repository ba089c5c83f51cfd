/*
 * Translates a form's fonts and colours into GDI objects and draws with them. The fonts are made
 * once, at the first call of fontFor(), and shared from then on, so callers must not delete them.
 * Filling and outlining go through the device's own brush, which leaves nothing to free.
 */
#include "host/window/drawing.h"

#include "workbook/design.h"

#include <algorithm>

namespace host::window {
namespace {

using OwnedFont = vex::Owned<HFONT, DeleteObject>;

// The negative height asks for the size of the characters without the leading above them. A font
// of 9 points gives -12.
OwnedFont createFont(const wchar_t* face, int weight = FW_NORMAL) {
    return OwnedFont{CreateFontW(-pixels(design::form().fontSize), 0, 0, 0, weight, FALSE, FALSE, FALSE,
                                 DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                                 DEFAULT_PITCH, face)};
}

bool isSymbol(wchar_t character) {
    return character >= L'\u2190'; // where the arrows begin
}

bool covers(HFONT font, std::wstring_view text) {
    constexpr WORD missing = 0xFFFF;
    const vex::Owned<HDC, DeleteDC> device{CreateCompatibleDC(nullptr)};
    SelectObject(device.get(), font);
    // Looks up one UTF-16 unit at a time, so a single missing glyph rejects the font for the whole
    // text.
    return std::ranges::all_of(text, [&](wchar_t character) {
        WORD glyph = 0;
        GetGlyphIndicesW(device.get(), &character, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS);
        return glyph != missing;
    });
}

} // namespace

COLORREF colourOf(int oleColour) {
    // A system colour has its top bit set, which makes the int negative, and its index in the low
    // byte: 0x8000000F asks for index 15, COLOR_BTNFACE. Other values already have the layout of a
    // COLORREF.
    return oleColour < 0 ? GetSysColor(LOBYTE(oleColour)) : static_cast<COLORREF>(oleColour);
}

HFONT fontFor(std::wstring_view text, bool bold) {
    static const OwnedFont regular = createFont(design::form().fontName.c_str());
    static const OwnedFont heavy = createFont(design::form().fontName.c_str(), FW_BOLD);
    static const OwnedFont symbols[] = {createFont(L"DejaVu Sans"), createFont(L"Segoe UI Symbol")};
    // The order of the symbol fonts is their preference. CreateFontW substitutes another face when
    // the named one is not installed, so the glyphs are checked, not the name. Symbol fonts ignore
    // bold, and if neither covers the text, the form's font serves.
    if (std::ranges::any_of(text, isSymbol))
        for (const OwnedFont& font : symbols)
            if (covers(font.get(), text))
                return font.get();
    return (bold ? heavy : regular).get();
}

HBRUSH brush(HDC device, COLORREF colour) {
    SetDCBrushColor(device, colour);
    return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

void fill(HDC device, const RECT& area, COLORREF colour) {
    FillRect(device, &area, brush(device, colour));
}

void outline(HDC device, const RECT& area, COLORREF colour) {
    FrameRect(device, &area, brush(device, colour));
}

void drawLine(HDC device, RECT area, std::wstring_view text, UINT alignment, COLORREF colour, bool bold) {
    SelectObject(device, fontFor(text, bold));
    SetBkMode(device, TRANSPARENT);
    SetTextColor(device, colour);
    DrawTextW(device, text.data(), static_cast<int>(text.size()), &area,
              alignment | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

} // namespace host::window
