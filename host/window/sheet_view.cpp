/*
 * Draws a fixed part of a worksheet as a grid and turns mouse and keyboard input into selections,
 * edits and deletions. Input runs from onMessage through pointAt or onKey to moveTo, which gives
 * the sheet the rectangle between the anchor and the cursor. Typing opens an edit control over the
 * active cell, and its text is written back when it loses the focus. Nothing here repaints on a
 * change by itself: refresh compares the sheet with copies of what was last shown, so it has to
 * run after a change.
 */
#include "host/window/sheet_view.h"

#include "host/window/cell_text.h"
#include "host/window/drawing.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

namespace host::window {
namespace {

constexpr COLORREF paper = RGB(255, 255, 255), ink = RGB(0, 0, 0), gridLine = RGB(212, 212, 212);
constexpr COLORREF head = RGB(236, 236, 236), selected = RGB(218, 232, 223), selectionEdge = RGB(33, 115, 70);
constexpr int textMargin = 3;

RECT inflated(RECT area, int x, int y) {
    InflateRect(&area, x, y);
    return area;
}

bool isShiftDown() {
    return GetKeyState(VK_SHIFT) < 0;
}

// Spanning leaves the area as it was only if the cell already lies in it: B2:C4 with row 5 grows
// to B2:C5 and is no longer equal.
bool contains(const Area& area, int row, int column) {
    return spanning(area, Area::cell(row, column)) == area;
}

} // namespace

SheetView::Editor::Editor(SheetView& view)
    : Window{WC_EDITW, WS_CHILD | ES_AUTOHSCROLL, 0, view.handle()}, view_{view} {
    setFont(fontFor());
}

void SheetView::Editor::begin(const std::wstring& text) {
    // Points into the sheet's std::map, whose entries stay in place when others are added, so the
    // text reaches this cell even if the selection moves meanwhile.
    cell_ = &view_.activeCell();
    place(inflated(areaOf(view_.sheet_.selection.first()), -textMargin, -textMargin));
    setText(text);
    // Equal ends select nothing and put the caret behind the text, so typing goes on after the
    // character that opened the editor.
    send(EM_SETSEL, text.size(), text.size());
    setVisible(true);
    SetFocus(handle());
}

void SheetView::Editor::commit() {
    // A null cell means that the edit was cancelled or already committed. An unchanged text is not
    // entered again.
    if (cell_ && text() != editedText(*cell_))
        type(*cell_, text());
    cell_ = nullptr;
    setVisible(false);
}

void SheetView::Editor::end() {
    // SetFocus sends WM_KILLFOCUS before it returns, so the commit is done by then.
    SetFocus(view_.handle());
}

Answer SheetView::Editor::onMessage(const Message& message) {
    const WPARAM key = message.wParam;
    if (message.id == WM_KILLFOCUS) {
        commit();
    } else if (message.id == WM_KEYDOWN && key == VK_ESCAPE) {
        // Forgetting the cell first makes the commit that follows discard the text.
        cell_ = nullptr;
        return end(), 0;
    } else if (message.id == WM_KEYDOWN && (key == VK_RETURN || key == VK_TAB || key == VK_UP || key == VK_DOWN)) {
        // The text has to be committed before the key moves the selection.
        end();
        return view_.onKey(key), 0;
    }
    return {};
}

SheetView::SheetView(Worksheet& sheet, HWND parent, POINT corner)
    : Window{L"ZelvanoSheet", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, parent}, sheet_{sheet} {
    place({corner.x, corner.y, corner.x + width, corner.y + height});
}

// B2 gives left 28 + 1 * 128 = 156, right 284, top 40 and bottom 60. Column 0 reaches from 0 to
// 28, as the edge before it would be negative.
RECT SheetView::areaOf(const Area& cells) {
    const auto rightOf = [](int column) { return column < 0 ? 0 : headWidth + column * columnWidth; };
    return {rightOf(cells.left - 1), cells.top * rowHeight, rightOf(cells.right), (cells.bottom + 1) * rowHeight};
}

void SheetView::refresh() {
    if (sheet_.selection != spanning(anchor_, cursor_)) // the add-in has moved it
        anchor_ = cursor_ = sheet_.selection.first();
    std::vector<ShownCell> cells;
    for (const auto& [place, cell] : sheet_.cells)
        cells.push_back({Area::cell(place.first, place.second), shownText(cell), shownAlignment(cell)});
    // Kept apart from the condition below, where || could skip this update and leave an old
    // selection to cause another repaint.
    const bool hasMoved = update(selection_, sheet_.selection);
    if (update(cells_, cells) || hasMoved)
        repaint();
}

void SheetView::paint(HDC device) const {
    const Area& selection = sheet_.selection;
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column) {
            const Area cell = Area::cell(row, column);
            const bool isHead = row == 0 || column == 0;
            // A head is tested with the selection's own row or column in place of its 0, so for
            // B2:C4 the head of row 3 is tested as B3 and marked. The active cell stays unmarked.
            const bool isMarked = (row || column) && cell != selection.first() &&
                                  contains(selection, row ? row : selection.top, column ? column : selection.left);
            RECT area = areaOf(cell);
            fill(device, area, isMarked ? selected : isHead ? head : paper);
            --area.left, --area.top;
            outline(device, area, gridLine);
            if (isHead && (row || column))
                drawLine(device, area, row ? std::to_wstring(row) : std::wstring(1, L'A' + column - 1), DT_CENTER, ink);
        }
    // Cells beyond the grid need no check: row 31 would begin at 31 * 20 = 620, which is the
    // window's height, and so is clipped.
    if (cells_)
        for (const ShownCell& cell : *cells_)
            drawLine(device, inflated(areaOf(cell.place), -textMargin, 0), cell.text, cell.alignment, ink);
    outline(device, areaOf(selection), selectionEdge);
    outline(device, inflated(areaOf(selection), 1, 1), selectionEdge);
}

void SheetView::moveTo(int row, int column, bool extends) {
    cursor_ = Area::cell(std::clamp(row, 1, rows), std::clamp(column, 1, columns));
    if (!extends)
        anchor_ = cursor_;
    sheet_.select(spanning(anchor_, cursor_));
}

void SheetView::pointAt(LPARAM position, bool extends) {
    // An x of 200 gives (200 - 28) / 128 + 1 = 2. Points on the heads or outside the window, as in
    // a drag, are brought back into the grid by moveTo.
    moveTo(GET_Y_LPARAM(position) / rowHeight, (GET_X_LPARAM(position) - headWidth) / columnWidth + 1, extends);
}

void SheetView::onKey(WPARAM key) {
    const auto step = [&](int down, int right, bool extends) {
        moveTo(cursor_.top + down, cursor_.left + right, extends);
    };
    const int onward = isShiftDown() ? -1 : 1;
    switch (key) {
    case VK_UP:
    case VK_DOWN:
        return step(key == VK_UP ? -1 : 1, 0, isShiftDown());
    case VK_LEFT:
    case VK_RIGHT:
        return step(0, key == VK_LEFT ? -1 : 1, isShiftDown());
    case VK_RETURN:
        return step(onward, 0, false);
    case VK_TAB:
        return step(0, onward, false);
    case VK_F2:
        return editor_.begin(editedText(activeCell()));
    case VK_DELETE:
        // Goes through the touched cells alone, so deleting creates none. Format, alignment and
        // link stay.
        for (auto& [place, cell] : sheet_.cells)
            if (contains(sheet_.selection, place.first, place.second))
                cell.value = {};
    }
}

Answer SheetView::onMessage(const Message& message) {
    switch (message.id) {
    case WM_ERASEBKGND:
        // Claims the background as erased, since paint fills the whole window; erasing it first
        // would flicker.
        return TRUE;
    case WM_PAINT:
        return paint(Painting{handle()}.device()), 0;
    case WM_LBUTTONDOWN:
        SetFocus(handle());
        // The capture brings mouse moves from outside the window too, and WM_MOUSEMOVE takes it as
        // the sign of a drag.
        SetCapture(handle());
        pointAt(message.lParam, isShiftDown());
        break;
    case WM_MOUSEMOVE:
        if (GetCapture() == handle())
            pointAt(message.lParam, true);
        break;
    case WM_LBUTTONUP:
        ReleaseCapture();
        break;
    case WM_LBUTTONDBLCLK:
        pointAt(message.lParam, false);
        onKey(VK_F2);
        break;
    case WM_KEYDOWN:
        onKey(message.wParam);
        break;
    case WM_CHAR:
        // Return, Tab, Escape and Backspace also arrive as characters, below the space, and must
        // not open the editor.
        if (message.wParam >= L' ')
            editor_.begin({static_cast<wchar_t>(message.wParam)});
        break;
    }
    return {};
}

} // namespace host::window
