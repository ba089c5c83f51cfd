#include "calendar/week_numbers.h"

#include "calendar/day_buttons.h"

namespace zelvano {
namespace {

Control weekBox(const KalenderForm& form, int row) {
    return form.control(vex::numbered(L"k", row));
}

Variant tagAt(const KalenderForm& form, int row, int column) {
    return dayButton(form, dayNumber(row, column)).tag();
}

void showWeek(const KalenderForm& form, int row, std::optional<Date> date) {
    weekBox(form, row).setText(date ? vex::numbered(L"", vex::isoWeek(date->day())) : L"");
}

void showWeeksOfColumn(const KalenderForm& form, int column) {
    for (const int row : gridRows)
        showWeek(form, row, vex::asDate(tagAt(form, row, column)));
}

} // namespace

void KalenderwochenSetzen(const KalenderForm& form) {
    for (const int row : gridRows) {
        const Variant monday = tagAt(form, row, 1);
        auto date = vex::asDate(monday);
        if (!date && !vex::toText(monday).empty())
            continue;
        for (int column = 2; !date && column <= daysInWeek; ++column)
            date = vex::asDate(tagAt(form, row, column));
        showWeek(form, row, date);
    }
}

void KalenderwochenSpalte1(const KalenderForm& form) {
    showWeeksOfColumn(form, 1);
}

void KalenderwochenSpalte2(const KalenderForm& form) {
    showWeeksOfColumn(form, 2);
}

void KWAnzeigen(const KalenderForm& form, bool bShow) {
    for (const int row : gridRows) {
        Control box;
        vex::attempt([&] { box = weekBox(form, row); });
        if (box)
            box.setVisible(bShow);
    }
}

void chk_KW_Anzeigen_Click(const KalenderForm& form) {
    KWAnzeigen(form, form.member(L"chk_KW_Anzeigen").isChecked());
}

} // namespace zelvano
