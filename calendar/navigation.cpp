#include "calendar/navigation.h"

#include "calendar/day_buttons.h"
#include "calendar/grid.h"
#include "calendar/holiday_list.h"
#include "calendar/layout.h"

namespace zelvano {
namespace {

constexpr std::int16_t january = 1, december = 12;

void showMonth(const KalenderForm& form) {
    KalenderAufbauen(form);
    BeschriftungAktualisieren(form);
}

void showMonthAndHolidays(const KalenderForm& form) {
    showMonth(form);
    FuelleFeiertage(form);
    FokusParken(form);
}

void turnMonth(KalenderForm& form, int step) {
    if (form.m_Monat == (step > 0 ? december : january)) {
        form.m_Jahr = vex::toInteger(form.m_Jahr + step);
        form.m_Monat = step > 0 ? january : december;
    } else {
        form.m_Monat = vex::toInteger(form.m_Monat + step);
    }
    KalenderAufbauen(form);
    TagTippsLoeschen(form);
    BeschriftungAktualisieren(form);
}

} // namespace

void turnToThisMonth(KalenderForm& form) {
    const Date today = vex::now();
    form.m_Monat = static_cast<std::int16_t>(today.month());
    form.m_Jahr = static_cast<std::int16_t>(today.year());
}

void ZeigeHeute(KalenderForm& form) {
    turnToThisMonth(form);
    form.member(L"cboMonat").setValue(form.m_Monat);
    form.member(L"cboJahr").setValue(form.m_Jahr);
    showMonth(form);
}

void MonatZurueck(KalenderForm& form) {
    turnMonth(form, -1);
}

void MonatVor(KalenderForm& form) {
    turnMonth(form, 1);
}

void cboJahr_Change(KalenderForm& form) {
    form.m_Jahr = vex::toInteger(form.member(L"cboJahr").value());
    showMonthAndHolidays(form);
}

void cboMonat_Change(KalenderForm& form) {
    const Variant month = form.member(L"cboMonat").value();
    if (month.isNull())
        return;
    form.m_Monat = vex::toInteger(month);
    showMonth(form);
    FokusParken(form);
}

void cboLand_Change(const KalenderForm& form) {
    showMonthAndHolidays(form);
}

void BeschriftungAktualisieren(const KalenderForm& form) {
    // The eighth button holds a day of the month whichever weekday that begins on.
    const Variant tag = form.member(L"d8").tag();
    const auto date = vex::asDate(tag);
    const std::wstring month = date ? vex::format(*date, L"MMMM") : vex::joinText(tag);
    form.window().setCaption(L"ZVN Kalender: " + month + vex::numbered(L" ", form.m_Jahr) + L" - [" + stateCode(form) +
                             L"]");
}

} // namespace zelvano
