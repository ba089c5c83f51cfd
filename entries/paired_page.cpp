#include "entries/paired_page.h"

#include "runtime/text.h"

namespace zelvano {

using vex::numbered;

PairedRow::PairedRow(const Eintragsliste& list, const KalenderForm& form, int row)
    : number{row}, valueBox{list.valueBox(form, row)}, infoBox{list.infoBox(form, row)},
      value{vex::trim(valueBox.valueText())}, info{vex::trim(infoBox.valueText())} {}

bool PairedPage::checkPair(const PairedRow& row) const {
    if (row.value.empty() == row.info.empty())
        return true;
    refuse(L"Die Felder " + numbered(noun, row.number) + L" und " + numbered(infoNoun, row.number) +
               L" müssen beide ausgefüllt sein oder beide leer bleiben.",
           row.value.empty() ? row.infoBox : row.valueBox);
    return false;
}

bool PairedPage::checkValue(const PairedRow& row, const std::wstring& missing) const {
    if (isValid(row.value))
        return true;
    refuse(L"Das " + noun + numbered(L"-Feld ", row.number) + L" (" + row.valueBox.name() +
               L") enthält keine gültige " + missing + L".",
           row.valueBox);
    return false;
}

std::optional<Draft> PairedPage::normalise(const KalenderForm& form) const {
    if (!list.mayStore(form))
        return std::nullopt;
    align();
    vex::doEvents();
    Draft draft;
    for (const int number : listRows) {
        const PairedRow row{list, form, number};
        if (!checkPair(row))
            return std::nullopt;
        if (row.isEmpty())
            continue;
        if (!isValid(row.value)) {
            refuse(L"Die " + noun + numbered(L" in Feld ", number) + L" ist nicht gültig.", row.valueBox);
            return std::nullopt;
        }
        const std::wstring question = L"Die " + noun + L" " + row.value +
                                      L" ist bereits vorhanden. Soll der Infotext der vorhandenen " + noun +
                                      L" zugefügt werden?";
        if (!draft.setOrMerge(number, row.value, row.info, row.infoBox, question))
            return std::nullopt;
    }
    draft.sort(*sort);
    return draft;
}

} // namespace zelvano
