#include "entries/dates_page.h"

#include "entries/eintragsliste.h"
#include "entries/sorting.h"
#include "entries/stored_date.h"
#include "runtime/text.h"

namespace zelvano {
namespace {

struct DateRow {
    DateRow(const KalenderForm& form, int row)
        : box{dateList.valueBox(form, row)}, typed{box.valueText()}, info{dateList.infoBox(form, row).valueText()},
          date{readDate(typed)} {}

    Control box;
    std::wstring typed, info;
    std::optional<Date> date;
};

std::wstring theDateIn(int row) {
    return vex::numbered(L"Das Datum in Feld ", row);
}

} // namespace

void LadeDaten(KalenderForm& form) {
    dateList.load(form);
}

bool saveDatesPage(const KalenderForm& form) {
    if (!dateList.mayStore(form))
        return false;
    Draft draft;
    for (const int row : listRows) {
        const auto [box, typed, info, date] = DateRow{form, row};
        if (typed.empty()) {
            draft.set(row, {}, info);
            continue;
        }
        if (!date) {
            refuse(theDateIn(row) + L" ist nicht gültig.", box);
            return false;
        }
        const std::wstring text = storedDateText(*date);
        if (!draft.setOrMerge(row, text, info, dateList.infoBox(form, row),
                              L"Das Datum " + text +
                                  L" ist bereits vorhanden. Soll der Infotext dem vorhandenen Datum zugefügt werden?"))
            return false;
    }
    draft.sort(SortiereDaten);
    draft.show(dateList, form);
    dateList.commit(form, SpeichereDaten);
    return true;
}

void SpeichereDaten(const KalenderForm& form) {
    if (!dateList.mayStore(form))
        return;
    const Worksheet sheet = settingsSheet();
    for (const int row : listRows) {
        const auto [box, typed, info, date] = DateRow{form, row};
        if (date)
            dateList.storeRow(sheet, row, storedDateText(*date), info);
        else if (typed.empty())
            dateList.clearRow(sheet, row);
        else
            refuse(theDateIn(row) + L" (" + box.name() + L") ist nicht gültig.", box);
    }
}

} // namespace zelvano
