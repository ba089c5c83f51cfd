#include "calendar/navigation.h"

#include "calendar/day_buttons.h"
#include "calendar/grid.h"
#include "calendar/holiday_list.h"
#include "calendar/layout.h"
#include "services/commands.h"

namespace zelvano {
namespace {

constexpr std::int16_t january = 1, december = 12;

void showMonth(const KalenderForm& form) {
    KalenderAufbauen(form);
    BeschriftungAktualisieren(form);
}

void showMonthAndHolidays(KalenderForm& form) {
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
    followGrid(form);
}

void showYear(const KalenderForm& form) {
    constexpr int noRow = -1;
    const ListControl cbo{form.member(L"cboJahr")};
    const std::wstring year = vex::numbered(L"", form.m_Jahr);
    if (vex::joinText(cbo.value()) == year)
        return;
    if (IstInListe(cbo, year))
        cbo.setValue(form.m_Jahr);
    else
        cbo.select(noRow);
}

} // namespace

void turnToThisMonth(KalenderForm& form) {
    const Date today = vex::now();
    form.m_Monat = static_cast<std::int16_t>(today.month());
    form.m_Jahr = static_cast<std::int16_t>(today.year());
}

void followGrid(KalenderForm& form) {
    form.boxesAreFollowing = true;
    vex::attempt([&] { form.member(L"cboMonat").setValue(form.m_Monat); });
    vex::attempt([&] { showYear(form); });
    form.boxesAreFollowing = false;
    if (form.holidayYear != form.m_Jahr)
        FuelleFeiertage(form);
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
    if (form.boxesAreFollowing)
        return;
    form.m_Jahr = vex::toInteger(form.member(L"cboJahr").value());
    showMonthAndHolidays(form);
}

void cboMonat_Change(KalenderForm& form) {
    if (form.boxesAreFollowing)
        return;
    const Variant month = form.member(L"cboMonat").value();
    if (month.isNull())
        return;
    form.m_Monat = vex::toInteger(month);
    showMonth(form);
    FokusParken(form);
}

void cboLand_Change(KalenderForm& form) {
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
