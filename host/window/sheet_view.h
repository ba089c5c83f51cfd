#pragma once

#include "host/window/window.h"
#include "host/workbook.h"

namespace host::window {

/// The top left corner of a worksheet, to select cells and type in them.
class SheetView : public Window {
public:
    static constexpr int rows = 30, columns = 4;
    static constexpr int rowHeight = 20, columnWidth = 128, headWidth = 28;
    static constexpr int width = headWidth + columns * columnWidth, height = (rows + 1) * rowHeight;

    SheetView(Worksheet& sheet, HWND parent, POINT corner);

    /// Row 0 and column 0 are the heads.
    static RECT areaOf(const Area& cells);
    /// Catches up with the sheet.
    void refresh();

private:
    /// Lies over the active cell while the user types.
    class Editor : public Window {
    public:
        explicit Editor(SheetView& view);
        void begin(const std::wstring& text);
        void commit();

    private:
        Answer onMessage(const Message& message) override;
        void end();

        SheetView& view_;
        Cell* cell_ = nullptr;
    };

    struct ShownCell {
        Area place;
        std::wstring text;
        UINT alignment;
        bool operator==(const ShownCell&) const = default;
    };

    Answer onMessage(const Message& message) override;
    void paint(HDC device) const;
    void onKey(WPARAM key);
    /// Selects that cell, or with `extends` all from the anchor to it.
    void moveTo(int row, int column, bool extends);
    void pointAt(LPARAM position, bool extends);
    Cell& activeCell() { return sheet_.cell(sheet_.selection.top, sheet_.selection.left); }

    Worksheet& sheet_;
    Editor editor_{*this};
    /// The corners of the selection: where it began, and the one that moves.
    Area anchor_, cursor_;
    std::optional<Area> selection_;
    std::optional<std::vector<ShownCell>> cells_;
};

} // namespace host::window
