#include "calendar/output.h"

#include "calendar/grid.h"
#include "calendar/holiday_list.h"
#include "calendar/marking.h"
#include "services/desktop.h"
#include "services/project.h"

namespace zelvano {
namespace {

using vex::attempt;
using vex::holdsOrFails;

Range activeCell() {
    return application().activeCell();
}

std::wstring chosenFormat() {
    return GetDefaultInstance()->control(L"cboFormatierungen").valueText();
}

bool showsHours(std::wstring_view format) {
    return format.find(L"HH") != format.npos || format.find(L"hh") != format.npos;
}

/// Leaves the clicked day as the only bold one, and answers its button.
Control tidyGrid(const KalenderForm& form) {
    removeSelectionMarks(MarkedDay::staysBold);
    Control clicked;
    attempt([&] { clicked = form.member(L"fraKal").activeControl(); });
    attempt([&] { TagesknoepfeZuruecksetzen(form); });
    attempt([&] { FaerbeSonntage(form); });
    attempt([&] { clicked.setBold(true); });
    attempt([&] { TagTippsLoeschen(form); });
    return clicked;
}

void keepOldValueOnClipboard() {
    if (holdsOrFails([] { return !activeCell().value().isNull(); }))
        attempt([] { TextInZwischenablage(vex::toText(activeCell().value())); });
}

void stepOn(const KalenderForm& form) {
    if (!holdsOrFails([] { return GetDefaultInstance()->control(L"chk_CopyDown").isChecked(); }))
        return;
    const bool down = holdsOrFails([&] { return form.member(L"lblRichtung").caption() == form.m_PfeilUnten; });
    attempt([&] { activeCell().offset(down ? 1 : 0, down ? 0 : 1).select(); });
}

} // namespace

void DatumAusgeben(const KalenderForm& form) {
    const Control clicked = tidyGrid(form);
    std::wstring format;
    attempt([&] { format = chosenFormat(); });
    if (holdsOrFails([&] { return vex::equals(form.member(L"chkAusgabe").value(), 0); }))
        return;
    std::optional<Date> date;
    attempt([&] { date = vex::asDate(clicked.tag()); });
    if (!date)
        return;

    if (showsHours(format))
        date = Date{date->day(), vex::now().timeOfDay()};
    else
        keepOldValueOnClipboard();
    attempt([&] { activeCell().setValue(*date); });
    attempt([&] { activeCell().setNumberFormat(format); });
    attempt([&] { activeCell().alignRight(); });
    stepOn(form);
}

void btnDatum_Click(const KalenderForm& form) {
    const Range cell = activeCell();
    cell.setValue(Date{vex::today()});
    cell.setNumberFormat(form.member(L"cboFormatierungen").value());
    cell.alignRight();
}

void btnAktuelleZeit_Click() {
    const Range cell = activeCell();
    cell.setValue(Date::timeOnly(vex::now().timeOfDay()));
    cell.setNumberFormat(L"HH:mm");
    cell.alignRight();
}

void FormatAufAuswahl() {
    Range selection;
    attempt([&] {
        selection = application().selection();
        // Select All is 17 billion cells, and only those in use can hold a date. Should this fail, it stays whole.
        selection = application().intersect(selection, application().activeSheet().usedRange());
    });
    if (!selection)
        return;
    const std::wstring format = chosenFormat();
    if (format.empty())
        return;
    const ScreenUpdatingOff frozen{application()};
    for (const Range cell : selection.cells())
        if (vex::isDate(cell.value()))
            cell.setNumberFormat(format);
}

} // namespace zelvano
