/*
 * Fills the 42 day buttons for the month in `m_Monat` and `m_Jahr` and colours them. `fill` does
 * the work for both week layouts: it gives each button caption, tag, visibility and background,
 * then resets the text colours and sets the week numbers. The tag is what later links a button to
 * its date, and `restoreBackground` works from it alone. Backgrounds come from one function, so a
 * restored button looks as it did after a fill.
 */
#include "calendar/grid.h"

#include "calendar/day_buttons.h"
#include "calendar/week_numbers.h"
#include "entries/dates_page.h"
#include "entries/remembered_dates.h"
#include "holidays/holidays.h"
#include "services/project.h"

#include <algorithm>

namespace zelvano {
namespace {

using namespace std::chrono;

constexpr int mondayColumn[] = {1, 8, 15, 22, 29, 36};
constexpr int sundayColumn[] = {7, 14, 21, 28, 35, 42};
// The six cells of the first column, and button 42 in addition.
constexpr int firstColumnAndLastCell[] = {1, 8, 15, 22, 29, 36, 42};

// The order of the tests is the order of precedence: today hides a remembered date, and that hides
// a holiday. The holiday is looked up only if the first two do not apply.
Colour background(Date date, bool isRemembered, std::wstring_view state, Day today) {
    if (date == Date{today})
        return colour::today;
    if (isRemembered)
        return colour::remembered;
    return IstFeiertag(date, state) ? colour::holiday : Colour::buttonFace;
}

void fill(const KalenderForm& form, weekday firstColumn, auto showSunday) {
    const std::wstring state = stateCode(form);
    const Day first = vex::dateSerial(form.m_Jahr, form.m_Monat, 1);
    // Day 0 of the next month is the last day of this one. For December this asks for month 13.
    const Day last = vex::dateSerial(form.m_Jahr, form.m_Monat + 1, 0);
    // The difference of two weekdays is 0 to 6 days, so the grid never starts after the first of
    // the month. March 2025 begins on a Saturday: with Monday first that is 5 days back, to 24
    // February, so button 6 shows the 1st and button 36 the 31st.
    const Day topLeft = first - (weekday{first} - firstColumn);
    const Day today = vex::today();
    RememberedDates remembered{form};

    for (const int number : dayNumbers) {
        const Control button = dayButton(form, number);
        const Day day = topLeft + days{number - 1};
        const bool isShown = day >= first && day <= last;
        // Buttons outside the month lose their caption and tag as well as being hidden, so that a
        // search by caption cannot hit a number left from another month.
        button.setCaption(isShown ? vex::numbered(L"", Date{day}.dayOfMonth()) : L"");
        button.setTag(isShown ? vex::shortDate(day) : L"");
        button.setVisible(isShown);
        if (!isShown)
            continue;
        button.setTextColour(colour::weekday);
        button.setBackground(background(day, remembered.describe(day, button), state, today));
        if (weekday{day} == Sunday)
            showSunday(button, Date{day});
    }
    // Overwrites the text colours set in the loop, so `KalenderAufbauen` colours its Sundays once
    // more after the fill.
    TagesknoepfeZuruecksetzen(form);
    KalenderwochenSetzen(form);
}

void colourAsSundays(const KalenderForm& form, std::span<const int> numbers) {
    for (const int number : numbers)
        if (const Control button = dayButton(form, number); button.isCommandButton())
            button.setTextColour(colour::sunday);
}

} // namespace

void KalenderAufbauen(const KalenderForm& form) {
    fill(form, Monday, [](const Control& button, Date date) {
        DebugAusgabe(date);
        button.setTextColour(colour::sunday);
    });
    FaerbeSonntage(form);
}

void KalenderAufbauenSonntag(const KalenderForm& form) {
    fill(form, Sunday, [](const Control& button, Date) { button.setTextColour(colour::sundayFirst); });
}

void restoreBackground(const KalenderForm& form, const Control& button) {
    const auto date = vex::asDate(button.tag());
    // Without a date in the tag the button gets the plain face colour. The remembered dates are
    // read anew for each call.
    button.setBackground(date ? background(*date, RememberedDates{form}.contains(*date), stateCode(form), vex::today())
                              : Colour::buttonFace);
}

void TagesknoepfeZuruecksetzen(const KalenderForm& form) {
    for (const int number : dayNumbers) {
        const Control button = dayButton(form, number);
        if (!button.isCommandButton())
            continue;
        if (std::ranges::count(firstColumnAndLastCell, number)) {
            button.setTextColour(colour::sunday);
            button.setBold(false);
        } else {
            button.setBold(false);
            button.setTextColour(colour::weekday);
        }
    }
}

void FaerbeSonntage(const KalenderForm& form) {
    // `TagesknoepfeZuruecksetzen` leaves the first column dark red, which suits a week that starts
    // on Sunday. With Monday first it has to be black again.
    for (const int number : mondayColumn)
        form.member(vex::numbered(L"d", number)).setTextColour(colour::weekday);
    for (const int number : sundayColumn)
        form.member(vex::numbered(L"d", number)).setTextColour(colour::sunday);
}

void FaerbeSpalteSieben(const KalenderForm& form) {
    colourAsSundays(form, sundayColumn);
}

void FaerbeSpalteEins(const KalenderForm& form) {
    colourAsSundays(form, firstColumnAndLastCell);
}

bool IstImArray(std::int16_t number, const vex::Array& numbers) {
    // Both bounds are included. If the upper one is below the lower, the loop does not run and the
    // answer is no.
    for (auto index = numbers.lower(); index <= numbers.upper(); ++index)
        if (vex::equals(numbers[index], number))
            return true;
    return false;
}

void DatumslisteSpeichern(const KalenderForm& form) {
    if (saveDatesPage(form))
        KalenderAufbauen(form);
}

} // namespace zelvano
