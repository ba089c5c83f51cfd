/*
 * Fills the form's combo boxes from fixed tables and today's date, and puts stored options back on
 * the form. Where the value differs from the text shown, the value sits in a column of zero width.
 * The lists must be filled before `LadeEinstellungen` runs, since it accepts a stored state only
 * if the list contains it. The options come from cells of the settings sheet, and each cell read
 * is reported to the form's guard.
 */
#include "calendar/combo_lists.h"

#include "services/commands.h"
#include "services/project.h"
#include "services/settings_sheet.h"

#include <algorithm>

namespace zelvano {
namespace {

struct State {
    std::wstring_view code, name;
};

constexpr State states[] = {
    {L"BW", L"Baden-Württemberg"},
    {L"BY", L"Bayern"},
    {L"BE", L"Berlin"},
    {L"BB", L"Brandenburg"},
    {L"HB", L"Bremen"},
    {L"HH", L"Hamburg"},
    {L"HE", L"Hessen"},
    {L"MV", L"Mecklenburg-Vorpommern"},
    {L"NI", L"Niedersachsen"},
    {L"NW", L"Nordrhein-Westfalen"},
    {L"RP", L"Rheinland-Pfalz"},
    {L"SL", L"Saarland"},
    {L"SN", L"Sachsen"},
    {L"ST", L"Sachsen-Anhalt"},
    {L"SH", L"Schleswig-Holstein"},
    {L"TH", L"Thüringen"},
};
// The list shows the states in table order, so an entry out of place stops the build. The
// comparison goes by character code, and a shorter name comes before a longer one that starts with
// it, as Sachsen before Sachsen-Anhalt.
static_assert(std::ranges::is_sorted(states, {}, &State::name));

struct DateFormat {
    /// Stands in a hidden column.
    const wchar_t* label;
    /// Makes the sample in the list, and is the number format that goes into a cell.
    const wchar_t* pattern;
};

constexpr DateFormat dateFormats[] = {
    {L"MM/dd/yy", L"dd.MM.yy"},
    {L"MM/dd/yyyy", L"dd.MM.yyyy"},
    {L"dd.MM.yy HH:mm", L"dd.MM.yy HH:mm"},
    {L"MMMM dd, yyyy", L"dd. MMMM yyyy"},
    {L"ddd MM/dd/yy", L"ddd dd.MM.yy"},
    {L"ddd MM/dd/yyyy", L"ddd dd.MM.yyyy"},
    {L"dddd, MM/dd/yyyy", L"dddd, dd.MM.yyyy"},
    {L"yyyy-MM-dd", L"yyyy-MM-dd"},
    {L"hh:mm AM/PM", L"HH:MM"},
};
// Counted from 0, so this is `dd.MM.yyyy`.
constexpr int firstChosenFormat = 1;

// In 2025 the list runs from 2023 to 2035, 13 years with both ends included.
constexpr int yearsBack = 2, yearsAhead = 10;

} // namespace

void FuelleLaender(const ListControl& cbo) {
    cbo.setColumns(2, L"0 pt;160 pt");
    cbo.clear();
    for (const auto& [code, name] : states) {
        cbo.addRow(code);
        // Writes to the row added last, so it has to follow its own `addRow`.
        cbo.setInLastRow(1, name);
    }
    if (cbo.count() > 0)
        cbo.select(0);
}

void FuelleMonate(const KalenderForm& form, const ListControl& cbo) {
    cbo.setColumns(2, L"0 pt;150 pt");
    cbo.clear();
    for (std::int16_t month = 1; month <= 12; ++month) {
        cbo.addRow(month);
        cbo.setInLastRow(1, vex::monthName(month));
    }
    // Comes after the rows, so that the month to be chosen is already in the list.
    cbo.setValue(form.m_Monat);
}

void FuelleJahre(const ListControl& cbo) {
    const int thisYear = vex::now().year();
    cbo.clear();
    for (int year = thisYear - yearsBack; year <= thisYear + yearsAhead; ++year)
        cbo.addRow(static_cast<std::int16_t>(year));
    cbo.setValue(static_cast<std::int16_t>(thisYear));
}

void FuelleFormate(const KalenderForm& form) {
    const ListControl cbo{form.member(L"cboFormatierungen")};
    cbo.setColumns(3, L"0 pt;60 pt;0 pt");
    // This property counts columns from 1, while `setInLastRow` counts from 0. Column 3 here is
    // therefore index 2 below, and the value of the box is the pattern and not the sample shown.
    cbo.put(L"BoundColumn", 3);
    for (const auto& [label, pattern] : dateFormats) {
        cbo.addRow(label);
        cbo.setInLastRow(1, vex::format(vex::now(), pattern));
        cbo.setInLastRow(2, pattern);
    }
    cbo.select(firstChosenFormat);
}

void LadeEinstellungen(KalenderForm& form) {
    const Worksheet sheet = settingsSheet();
    const auto stored = [&](const wchar_t* cell) {
        Variant value = sheet.range(cell).value();
        form.guard.noteRead(cell); // even if it is refused below: the next save then mends the cell
        return value;
    };

    const Variant state = stored(stateSetting.cell);
    // A state that is not in the list is passed over, and the box keeps the choice it had.
    if (const ListControl cbo{form.member(stateSetting.source)}; IstInListe(cbo, vex::toText(state)))
        cbo.setValue(state);
    for (const auto& [cell, control] : optionSettings)
        form.member(control).setValue(stored(cell));
    for (const auto& [cell, property] : geometrySettings)
        GetDefaultInstance()->window().put(property, vex::toInteger(stored(cell)));
}

} // namespace zelvano
