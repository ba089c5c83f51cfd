#pragma once

#include "services/controls.h"
#include "services/instances.h"

#include <array>
#include <set>

namespace zelvano {

/// What a form knows of one note's cell.
struct NoteState {
    /// The box was filled from the cell, so its text may replace the cell's.
    bool loaded = false;
    /// Otherwise: what the last save added to the cell's text.
    std::wstring appended;
};

/// The record of one instance of the calendar form `frmKalender`.
struct KalenderForm : InstanceBlock {
    std::wstring m_PfeilUnten, m_PfeilLinks, m_PfeilRechts, m_PfeilOben;
    /// The day of the month of the selected cell's date.
    std::int16_t m_Tag = 0;
    /// The month and year that the grid shows.
    std::int16_t m_Monat = 0, m_Jahr = 0;
    /// The year of the holiday list.
    std::int16_t holidayYear = 0;
    /// The month and year boxes are being set to what the grid shows already, so their Change has nothing to do.
    bool boxesAreFollowing = false;
    /// The sheet whose selection changes reach the form.
    Worksheet CurrentWorksheet;
    /// The user has chosen a width.
    VARIANT_BOOL m_BreiteFest = VARIANT_FALSE;
    /// The name of the box last entered on each list page.
    Variant m_FeldDatum, m_FeldDatei, m_FeldUrl;
    std::array<NoteState, 2> notes;
    /// The option and geometry cells that this form has read. It replaces no others.
    std::set<std::wstring_view> readSettings;

    Window window() const { return Window{Object{object}}; }
    /// A control from the form's `Controls` collection.
    Control control(std::wstring_view name) const { return window().control(name); }
    /// A control as a member of the form.
    Control member(Name name) const { return Control{window().child(name)}; }
    MultiPage sidePanel() const { return MultiPage{member(L"MPage1")}; }
};

} // namespace zelvano
