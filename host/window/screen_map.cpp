/*
 * Writes a text file that tells where on the screen the cells and visible controls are and what
 * they show. Each line holds a name, the x and y of the centre, the text and a date, parted by
 * tabs. refresh() builds the whole text anew and writes it only when it differs from the last one.
 */
#include "host/window/screen_map.h"

#include "host/window/cell_text.h"
#include "runtime/text.h"

#include <algorithm>
#include <fstream>

namespace host::window {
namespace {

std::wstring line(const std::wstring& name, const RECT& area, std::wstring text, const std::wstring& date = {}) {
    // A tab or line break inside the text would break the columns, so control characters become
    // spaces.
    std::ranges::replace_if(
        text, [](wchar_t c) { return c < L' '; }, L' ');
    return name + L'\t' + std::to_wstring((area.left + area.right) / 2) + L'\t' +
           std::to_wstring((area.top + area.bottom) / 2) + L'\t' + text + L'\t' + date + L'\n';
}

// Takes the cell by value, since it changes the number format and the sheet must keep its own. A
// value that is not a date gives an empty column.
std::wstring isoDate(Cell cell) {
    cell.numberFormat = L"yyyy-MM-dd";
    return cell.value.type() == VT_DATE ? shownText(cell) : L"";
}

std::wstring cellLines(const SheetView& view, const Worksheet& sheet) {
    const RECT origin = view.screenArea();
    std::wstring lines;
    for (int row = 1; row <= SheetView::rows; ++row)
        for (int column = 1; column <= SheetView::columns; ++column) {
            const Area place = Area::cell(row, column);
            RECT area = SheetView::areaOf(place);
            OffsetRect(&area, origin.left, origin.top);
            const auto found = sheet.cells.find({row, column});
            // The sheet stores no entry for some cells; they are listed as well, from a default
            // Cell.
            const Cell cell = found == sheet.cells.end() ? Cell{} : found->second;
            lines += line(place.address(), area, shownText(cell), isoDate(cell));
            // The selection is one extra line, placed at its first cell but carrying the address
            // of the whole range. It is absent when that cell lies outside the rows and columns
            // shown.
            if (place == sheet.selection.first())
                lines += line(L"Selection", area, sheet.selection.address());
        }
    return lines;
}

} // namespace

void ScreenMap::refresh(const MainWindow& window, const Worksheet& sheet) {
    std::wstring lines = cellLines(window.sheetView(), sheet);
    for (const auto& form : window.formWindows())
        for (const auto& view : form->views())
            if (IsWindowVisible(view->handle()))
                lines += line(view->control().design.name, view->screenArea(), view->text());
    if (!update(written_, lines))
        return;
    // The reader never sees half a file.
    const auto draft = std::filesystem::path{file_} += L".new";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is moved. Binary mode keeps line ends as a single \n.
    std::ofstream{draft, std::ios::binary} << vex::encode(lines, CP_UTF8);
    vex::checkWin32(MoveFileExW(draft.c_str(), file_.c_str(), MOVEFILE_REPLACE_EXISTING));
}

} // namespace host::window
