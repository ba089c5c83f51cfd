/*
 * Follows the selected cell: a single cell with a date moves the grid and its mark, and any other
 * selection removes the marks. The mark is a background colour, and it is also how a marked button
 * is found again later. Removing it means working the button's normal background out anew from its
 * tag. The text colours are set several times along the way, so `FaerbeSonntage` runs last in the
 * event handler.
 */
#include "calendar/marking.h"

#include "calendar/day_buttons.h"
#include "calendar/grid.h"
#include "calendar/navigation.h"
#include "services/project.h"

#include <algorithm>
#include <vector>

namespace zelvano {
namespace {

using vex::attempt;
using vex::holdsOrFails;

bool followsCell(const KalenderForm& form) {
    return form.member(L"Chk_Datumswert").isChecked();
}

bool holdsDay(const Range& target) {
    // The values of several cells are no date, and may be more than fits into memory.
    bool isSeveral = false;
    attempt([&] { isSeveral = target.hasSeveralCells(); });
    if (isSeveral)
        return false;
    const auto date = vex::asDate(target.value());
    return date && date->hasDay();
}

void showSelectedDate(KalenderForm& form, const Range& target) {
    // Reads the cell again for each part, so a failure costs only the step that asked for it.
    const auto selected = [&](int (Date::*part)() const) {
        return static_cast<std::int16_t>((vex::toDate(target.value()).*part)());
    };
    if (holdsOrFails([&] { return followsCell(form); })) {
        // Year and month must be set before the grid is built, since the fill takes its month from
        // them.
        attempt([&] { form.m_Jahr = selected(&Date::year); });
        attempt([&] { form.m_Monat = selected(&Date::month); });
        attempt([&] { form.m_Tag = selected(&Date::dayOfMonth); });
        attempt([&] { KalenderAufbauen(form); });
        attempt([&] { BeschriftungAktualisieren(form); });
        attempt([&] { followGrid(form); });
    }
    attempt([&] { form.m_Tag = selected(&Date::dayOfMonth); });
    attempt([&] { MarkiereTag(form, form.m_Tag); });
    // Comes after `MarkiereTag`, which can stop partway through the grid. This goes over all day
    // buttons, so just one number is left bold.
    attempt([&] { MarkiereTagFett(form, selected(&Date::dayOfMonth)); });
}

} // namespace

void removeSelectionMarks(MarkedDay afterwards) {
    for (const int number : dayNumbers)
        attempt([&] {
            // The default form is fetched anew for each button, inside the `attempt`, so a failure
            // here too is passed over.
            const auto form = GetDefaultInstance();
            const Control button = dayButton(*form, number);
            if (!holdsOrFails([&] { return button.hasBackground(colour::selectionMark); }))
                return;
            attempt([&] { restoreBackground(*form, button); });
            if (afterwards == MarkedDay::losesBold)
                button.setBold(false);
        });
}

void CurrentWorksheet_SelectionChange(KalenderForm& form, const Range& Target) {
    if (holdsOrFails([&] { return holdsDay(Target); }))
        showSelectedDate(form, Target);
    else
        removeSelectionMarks(MarkedDay::losesBold);
    // `MarkiereTagFett` has made all the numbers black, and this gives the Sundays their colour
    // back.
    attempt([&] { FaerbeSonntage(form); });
}

void MarkiereTag(const KalenderForm& form, std::int16_t iTag) {
    for (const int number : dayNumbers)
        if (const Control button = dayButton(form, number); button.hasBackground(colour::selectionMark)) {
            // The old marks go before the new one is set, or two days could show it.
            restoreBackground(form, button);
            button.setBold(false);
        }
    FaerbeSonntage(form);

    // The day is found by its caption. Buttons outside the month have an empty one and so do not
    // match.
    const std::wstring caption = vex::numbered(L"", iTag);
    for (const int number : dayNumbers) {
        const Control button = dayButton(form, number);
        const bool isSunday = number % daysInWeek == 0;
        const bool isTheDay = button.caption() == caption;
        button.setTextColour(isSunday ? colour::sunday : colour::weekday);
        if (isTheDay && followsCell(form)) {
            button.setBackground(colour::selectionMark);
            button.setBold(true);
        }
        if (isSunday)
            continue;
        // On a weekday the loop ends at the day itself, and later buttons keep the state they had.
        // For 12 March 2025 that is button 17. A Sunday never gets this far, so there the loop
        // goes on through the rest of the grid.
        if (isTheDay)
            return;
        button.setBold(false);
    }
}

void MarkiereTagFett(const KalenderForm& form, std::int16_t iTag) {
    std::vector<Control> buttons;
    for (const Control control : form.window().controls())
        if (isDayButton(control)) {
            control.setTextColour(colour::weekday);
            control.setBold(false);
            buttons.push_back(control);
        }
    const auto day = std::ranges::find(buttons, vex::numbered(L"", iTag), &Control::caption);
    // If no button carries the number, as with 31 in a month of 30 days, no day is bold.
    if (day != buttons.end())
        day->setBold(true);
}

} // namespace zelvano
