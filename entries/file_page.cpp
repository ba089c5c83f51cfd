#include "entries/file_page.h"

#include "entries/paired_page.h"
#include "entries/sorting.h"
#include "services/project.h"
#include "services/utilities.h"

#include <vector>

namespace zelvano {
namespace {

const PairedPage page{fileList, L"Datei", L"DateiInfo", DateiFelderAusrichten, DateiVorhanden, SortiereDateien};

void store(const PairedRow& row) {
    fileList.storeRow(settingsSheet(), row.number, row.value, row.info);
}

} // namespace

void LadeDateien(KalenderForm& form) {
    fileList.load(form);
}

void DateilisteSpeichern(const KalenderForm& form) {
    if (const auto draft = page.normalise(form)) {
        draft->show(fileList, *GetDefaultInstance());
        fileList.commit(form, SpeichereDateien);
    }
}

void SpeichereDateien(const KalenderForm& form) {
    if (!fileList.mayStore(form))
        return;
    std::vector<PairedRow> rows;
    for (const int number : listRows)
        if (!page.checkPair(rows.emplace_back(fileList, form, number)))
            return;
    DateiBereicheLeeren();
    for (const PairedRow& row : rows)
        if (!row.isEmpty())
            store(row);
}

void SpeichereDateienAlt(const KalenderForm& form) {
    if (!fileList.mayStore(form))
        return;
    PairedPage older = page;
    older.infoNoun = L"Info";
    for (const int number : listRows) {
        const PairedRow row{fileList, form, number};
        if (row.isEmpty())
            continue;
        if (!older.checkPair(row) || !older.checkValue(row, L"Dateiangabe"))
            return;
        store(row);
    }
}

void DateiBereicheLeeren() {
    const Worksheet sheet = settingsSheet();
    for (const int row : listRows)
        fileList.valueCell(sheet, row).clearContents();
    for (const int row : listRows)
        fileList.infoCell(sheet, row).clearContents();
}

void DateiFeldOeffnen(const KalenderForm& form, int row) {
    DateiOeffnenOderWaehlen(fileList.valueBox(form, row));
}

} // namespace zelvano
