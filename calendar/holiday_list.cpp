/*
 * Lists the holidays of a year and sets the tooltips of the day buttons. Both take the state from
 * the combo box and ask `FeiertagName`, where an empty name means no holiday. Nearly every step
 * runs in its own `attempt`, so one that fails leaves its default in place and the next still
 * runs.
 */
#include "calendar/holiday_list.h"

#include "calendar/day_buttons.h"
#include "entries/remembered_dates.h"
#include "holidays/holidays.h"

namespace zelvano {

using vex::attempt;

void FuelleFeiertage(KalenderForm& form) {
    // Looks the control up again at each use, so a failure to find it stays within that one step.
    const auto list = [&] { return ListControl{form.member(L"lstFeiertage")}; };
    // Stays in force if the combo box holds no usable year.
    std::int16_t year = form.m_Jahr;
    std::wstring state;
    attempt([&] { year = vex::toInteger(form.member(L"cboJahr").value()); });
    attempt([&] { state = stateCode(form); });
    form.holidayYear = year;
    attempt([&] { list().clear(); });
    attempt([&] { list().setColumnWidths(L"20;80"); });
    attempt([&] {
        const Day last = vex::dateSerial(year, 12, 31);
        // Asks for every day from 1 January to 31 December, so the rows come out in date order
        // without sorting.
        for (Day day = vex::dateSerial(year, 1, 1); day <= last; ++day) {
            const std::wstring_view name = FeiertagName(day, state);
            if (name.empty())
                continue;
            attempt([&] { list().addRow(vex::format(Date{day}, L"ddd")); });
            attempt([&] { list().setInLastRow(1, vex::format(Date{day}, L"dd.mm").append(L" - ").append(name)); });
        }
    });
}

void ZeigeTagTipp(const KalenderForm& form, const Control& ctl) {
    // Cleared first, so that a button without a date, or a later failure, does not keep an old
    // tip.
    attempt([&] { ctl.setTooltip(L""); });
    if (!vex::holdsOrFails([&] { return vex::isDate(ctl.tag()); }))
        return;
    Date date;
    std::wstring state;
    attempt([&] { date = vex::toDate(ctl.tag()); });
    attempt([&] { state = stateCode(form); });
    attempt([&] {
        const std::wstring holiday{FeiertagName(date, state)};
        ctl.setTooltip(holiday.empty() ? DatumInfo(form, date) : holiday);
    });
}

void TagTippsLoeschen(const KalenderForm& form) {
    for (const Control control : form.window().controls())
        if (isDayButton(control))
            control.setTooltip(L"");
}

} // namespace zelvano
