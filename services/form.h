#pragma once

#include "services/controls.h"
#include "services/instances.h"
#include "services/read_guard.h"

#include <array>

namespace zelvano {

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
    ReadGuard guard;
    /// For a note that was not read: what the last save added to the stored one.
    std::array<std::wstring, 2> addedToNote;
    /// What the closing workbook has saved already, or the empty text.
    std::wstring savedWithWorkbook;

    Window window() const { return Window{Object{object}}; }
    /// A control from the form's `Controls` collection.
    Control control(std::wstring_view name) const { return window().control(name); }
    /// A control as a member of the form.
    Control member(Name name) const { return Control{window().child(name)}; }
    MultiPage sidePanel() const { return MultiPage{member(L"MPage1")}; }
};

} // namespace zelvano
