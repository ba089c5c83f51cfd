// A view for each kind of control.
#include "host/window/control_view.h"
#include "host/window/drawing.h"

#include <commctrl.h>

#include <sstream>

namespace host::window {
namespace {

// Values of the forms library's properties.
constexpr int alignCentre = 2, alignRight = 3;
constexpr int flat = 0, sunken = 2;
constexpr int verticalScrollBar = 2;

/// Tahoma's, whatever font stands in for it.
constexpr double lineSpacing = 1.2;

constexpr COLORREF buttonEdge = RGB(190, 190, 190), focusedEdge = RGB(0, 120, 215), pressedFace = RGB(204, 228, 247);

// Anything but centre or right gives 0, which is SS_LEFT as well as ES_LEFT. The caller passes the
// bits of its own window class.
DWORD alignment(const Control& control, DWORD centre, DWORD right) {
    const int align = control.design.property(L"TextAlign");
    return align == alignCentre ? centre : align == alignRight ? right : 0;
}

/// A frame, a multi-page without tabs, or a page.
class ContainerView : public ControlView {
public:
    // WS_EX_CONTROLPARENT lets the Tab key reach the controls inside, and WS_CLIPCHILDREN keeps
    // the container from painting over them.
    ContainerView(Control& control, HWND parent)
        : ControlView{control, parent, L"ZelvanoContainer", WS_CLIPCHILDREN, WS_EX_CONTROLPARENT} {}
};

class LabelView : public ControlView {
public:
    // Without SS_NOTIFY a static control reports no clicks; without SS_NOPREFIX it would swallow
    // an ampersand in the caption.
    LabelView(Control& control, HWND parent)
        : ControlView{control, parent, WC_STATICW, SS_NOTIFY | SS_NOPREFIX | alignment(control, SS_CENTER, SS_RIGHT)} {}

private:
    void onCommand(int code) override {
        // The second of two quick clicks arrives as STN_DBLCLK, and counts as a click of its own.
        if (code == STN_CLICKED || code == STN_DBLCLK)
            click();
    }
};

/// Draws itself, since Windows' own button has no colours.
class ButtonView : public ControlView {
public:
    ButtonView(Control& control, HWND parent) : ControlView{control, parent, WC_BUTTONW, BS_OWNERDRAW | WS_TABSTOP} {}

private:
    bool pressEnter() override { return click(), true; }

    Answer onMessage(const Message& message) override {
        // An owner-drawn button would report the second press as BN_DOUBLECLICKED, which
        // `onCommand` passes over.
        if (message.id == WM_LBUTTONDBLCLK) // two quick clicks are two clicks
            return send(WM_LBUTTONDOWN, message.wParam, message.lParam);
        return ControlView::onMessage(message);
    }

    void onCommand(int code) override {
        if (code == BN_CLICKED)
            click();
    }

    void onDraw(const DRAWITEMSTRUCT& item) override {
        const Control& button = control();
        // The face covers the whole rectangle, so edge and caption have to follow it.
        fill(item.hDC, item.rcItem, item.itemState & ODS_SELECTED ? pressedFace : colourOf(button.backColour));
        outline(item.hDC, item.rcItem, item.itemState & ODS_FOCUS ? focusedEdge : buttonEdge);
        drawLine(item.hDC, item.rcItem, button.caption, DT_CENTER, colourOf(button.foreColour), button.font->bold);
    }
};

class CheckBoxView : public ControlView {
public:
    // BS_CHECKBOX, unlike BS_AUTOCHECKBOX, does not change its mark when clicked: the mark follows
    // `box_.checked` alone, through `refreshContent`.
    CheckBoxView(CheckBox& box, HWND parent)
        : ControlView{box, parent, WC_BUTTONW, BS_CHECKBOX | WS_TABSTOP}, box_{box} {}

private:
    void refreshContent() override {
        if (update(checked_, box_.checked))
            send(BM_SETCHECK, box_.checked ? BST_CHECKED : BST_UNCHECKED);
    }

    void onCommand(int code) override {
        if (code == BN_CLICKED)
            click();
    }

    CheckBox& box_;
    // What the window shows; empty until the first refresh, so that the first state is sent
    // whatever it is.
    std::optional<bool> checked_;
};

class TextBoxView : public ControlView {
public:
    TextBoxView(TextBox& box, HWND parent) : ControlView{box, parent, WC_EDITW, style(box), edge(box)}, box_{box} {
        // A limit of 0 means the largest that Windows allows, so a `MaxLength` of 0 does not block
        // typing.
        send(EM_SETLIMITTEXT, box.design.property(L"MaxLength"));
    }

private:
    static DWORD style(const TextBox& box) {
        const design::Control& designed = box.design;
        // Without ES_AUTOHSCROLL, a box of several lines wraps its text at the edge. `ScrollBars`
        // is tested as bits: 2 and 3 both give the vertical bar, 1 gives none.
        return WS_TABSTOP | alignment(box, ES_CENTER, ES_RIGHT) | (designed.property(L"Locked") ? ES_READONLY : 0) |
               (designed.property(L"MultiLine") ? ES_MULTILINE | ES_AUTOVSCROLL : ES_AUTOHSCROLL) |
               (designed.property(L"EnterKeyBehavior") ? ES_WANTRETURN : 0) |
               (designed.property(L"ScrollBars") & verticalScrollBar ? WS_VSCROLL : 0);
    }

    // Every effect but flat gets the same edge, and sunken stands in where the design names none.
    static DWORD edge(const TextBox& box) {
        return box.design.property(L"SpecialEffect", sunken) == flat ? 0 : WS_EX_CLIENTEDGE;
    }

    void refreshContent() override {
        if (update(text_, box_.text))
            setText(box_.text);
    }

    void onCommand(int code) override {
        // Both copies take the typed text, so the next refresh finds no difference. Setting the
        // text again would throw the caret back to the start.
        if (code == EN_CHANGE)
            text_ = box_.text = text();
    }

    Answer onMessage(const Message& message) override {
        switch (message.id) {
        case WM_GETDLGCODE: // a box of several lines would keep the Tab key
            if (message.wParam == VK_TAB)
                return 0;
            break;
        case WM_LBUTTONDOWN: // Enter comes first, so that the click has the last word on the caret
            SetFocus(handle());
            break;
        case WM_SIZE: // or the box would stay scrolled, though its text now fits
            putCaret(0);
            break;
        case WM_SETFOCUS:
            return enter(message), Answer{};
        }
        return ControlView::onMessage(message);
    }

    void enter(const Message& message) {
        // EM_GETSEL packs the end of the selection into the high word. The base's handling may
        // change `selectionStart`, and only then is the caret moved: from 3 to 0 it moves, while
        // an untouched 3 leaves the selection as it is.
        const int caret = box_.selectionStart = HIWORD(send(EM_GETSEL));
        ControlView::onMessage(message);
        if (box_.selectionStart != caret)
            putCaret(box_.selectionStart);
    }

    void putCaret(int position) {
        // Equal ends select nothing and just place the caret. EM_SETSEL does not scroll, hence the
        // second message.
        send(EM_SETSEL, position, position);
        send(EM_SCROLLCARET);
    }

    TextBox& box_;
    std::optional<std::wstring> text_;
};

/// What combo box and list box have in common, which Windows spells in different messages.
class RowsView : public ControlView {
protected:
    // The window messages that empty the list, add a line, set the selected index and read it.
    struct Messages {
        UINT clear, add, select, selected;
    };

    RowsView(ListBox& list, HWND parent, const wchar_t* className, DWORD style, DWORD extendedStyle, Messages messages)
        : ControlView{list, parent, className, style | WS_VSCROLL | WS_TABSTOP, extendedStyle}, list{list},
          messages_{messages} {}

    virtual std::wstring lineOf(const std::vector<std::wstring>& row) const = 0;

    void refreshContent() override {
        // Rows go before the index, since a line can only be selected once it is there.
        if (update(rows_, list.rows)) {
            send(messages_.clear);
            for (const auto& row : list.rows)
                send(messages_.add, 0, lineOf(row).c_str());
            // Clearing the list also lost its selection. Forgetting the index sends it again, even
            // if `listIndex` was 2 and still is.
            index_.reset();
        }
        // An index of -1 removes the selection in both kinds of list.
        if (update(index_, list.listIndex))
            send(messages_.select, list.listIndex);
    }

    // CB_ERR and LB_ERR are both -1, so that is what `choose` gets when no line is selected.
    void chooseSelected() { list.choose(static_cast<int>(send(messages_.selected))); }

    ListBox& list;

private:
    Messages messages_;
    std::optional<decltype(ListBox::rows)> rows_;
    std::optional<int> index_;
};

class ComboBoxView : public RowsView {
public:
    ComboBoxView(ListBox& list, HWND parent)
        : RowsView{list,
                   parent,
                   WC_COMBOBOXW,
                   CBS_DROPDOWNLIST,
                   0,
                   {CB_RESETCONTENT, CB_ADDSTRING, CB_SETCURSEL, CB_GETCURSEL}} {
        constexpr int usualRows = 8;
        send(CB_SETMINVISIBLE, list.design.property(L"ListRows", usualRows));
        // A width below that of the box has no effect: the open list is never narrower than the
        // box.
        send(CB_SETDROPPEDWIDTH, pixels(list.design.property(L"ListWidth")));
    }

private:
    std::wstring lineOf(const std::vector<std::wstring>& row) const override {
        // `TextColumn` counts from 1 and the row from 0, so the default of 1 reads the first
        // entry. A column that the row lacks throws.
        return row.at(list.design.property(L"TextColumn", 1) - 1);
    }

    void refreshContent() override {
        // The height that Windows is given is that of the open list; the box's own follows from its line.
        constexpr int edges = 6;
        // Item -1 is the box's own line, not a row of the list. A box 24 pixels high gets a line
        // of 18.
        if (update(lineHeight_, pixels(list.design.height) - edges))
            send(CB_SETITEMHEIGHT, -1, *lineHeight_);
        RowsView::refreshContent();
    }

    // Not while the list is open: Change may take the focus away, which would close it at the first arrow key.
    void onCommand(int code) override {
        // In a closed box an arrow key reports CBN_SELCHANGE and is taken at once; in an open one
        // the choice waits for CBN_CLOSEUP.
        if (code == CBN_CLOSEUP || (code == CBN_SELCHANGE && !send(CB_GETDROPPEDSTATE)))
            chooseSelected();
    }

    std::optional<LONG> lineHeight_;
};

class ListBoxView : public RowsView {
public:
    // LBS_USETABSTOPS makes the tabs of `lineOf` line up as columns. LBS_NOINTEGRALHEIGHT keeps
    // the designed height, where Windows would otherwise cut it to whole rows.
    ListBoxView(ListBox& list, HWND parent)
        : RowsView{list,
                   parent,
                   WC_LISTBOXW,
                   LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT,
                   WS_EX_CLIENTEDGE,
                   {LB_RESETCONTENT, LB_ADDSTRING, LB_SETCURSEL, LB_GETCURSEL}} {}

private:
    std::wstring lineOf(const std::vector<std::wstring>& row) const override {
        // The first column shows whatever `columnCount` says, with a space as its margin. Two
        // columns "a" and "b" give " a", a tab and "b". Each row needs at least `columnCount`
        // entries, or `at` throws.
        std::wstring line = L' ' + row.at(0);
        for (int column = 1; column < list.columnCount; ++column)
            line += L'\t' + row.at(column);
        return line;
    }

    void refreshContent() override {
        if (update(columnWidths_, list.columnWidths)) {
            std::vector<int> stops; // in dialog units, which in a form's font are near enough to points
            std::wistringstream widths{list.columnWidths};
            // Stops are distances from the left edge, so the widths add up: "40;60;50" gives 40,
            // 100 and 150. `_wtoi` stops at the first character that is no digit, so a unit after
            // the number does no harm.
            for (std::wstring width; std::getline(widths, width, L';');)
                stops.push_back((stops.empty() ? 0 : stops.back()) + _wtoi(width.c_str()));
            send(LB_SETTABSTOPS, stops.size(), stops.data());
            // A font of 10 points gives rows of 12 points, converted to pixels.
            send(LB_SETITEMHEIGHT, 0, pixels(design::form().fontSize * lineSpacing));
        }
        RowsView::refreshContent();
    }

    void onCommand(int code) override {
        // Windows sends this for the user's choice only, not for LB_SETCURSEL, so a refresh does
        // not come back as a choice.
        if (code == LBN_SELCHANGE)
            chooseSelected();
    }

    std::optional<std::wstring> columnWidths_;
};

} // namespace

// The casts rely on the form having built the matching class for each kind, and throw
// `std::bad_cast` otherwise. Combo box and list box share the class `ListBox` and differ only in
// their view.
std::unique_ptr<ControlView> ControlView::create(Control& control, HWND parent) {
    const std::wstring& kind = control.design.kind;
    if (kind == L"CommandButton")
        return std::make_unique<ButtonView>(control, parent);
    if (kind == L"Label")
        return std::make_unique<LabelView>(control, parent);
    if (kind == L"CheckBox")
        return std::make_unique<CheckBoxView>(dynamic_cast<CheckBox&>(control), parent);
    if (kind == L"TextBox")
        return std::make_unique<TextBoxView>(dynamic_cast<TextBox&>(control), parent);
    if (kind == L"ComboBox")
        return std::make_unique<ComboBoxView>(dynamic_cast<ListBox&>(control), parent);
    if (kind == L"ListBox")
        return std::make_unique<ListBoxView>(dynamic_cast<ListBox&>(control), parent);
    // Frames, pages and multi-pages end here, and so does any kind not named above.
    return std::make_unique<ContainerView>(control, parent);
}

} // namespace host::window
