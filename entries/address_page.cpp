#include "entries/address_page.h"

#include "entries/paired_page.h"
#include "entries/sorting.h"
#include "runtime/text.h"
#include "services/config.h"
#include "services/utilities.h"

namespace zelvano {
namespace {

const PairedPage page{addressList, L"URL", L"URLInfo", UrlFelderAusrichten, IstGueltigeUrl, SortiereUrls};

} // namespace

void LadeUrls(const KalenderForm& form) {
    addressList.load(form);
}

void UrllisteSpeichern(const KalenderForm& form) {
    if (const auto draft = page.normalise(form)) {
        draft->show(addressList, form);
        SpeichereUrls(form);
    }
}

void SpeichereUrls(const KalenderForm& form) {
    for (const int number : listRows) {
        const PairedRow row{addressList, form, number};
        if (!page.checkPair(row) || (!row.isEmpty() && !page.checkValue(row, L"URL")))
            return;
        const Worksheet sheet = settingsSheet();
        if (row.isEmpty()) {
            addressList.clearRow(sheet, number);
            vex::attempt([&] { addressList.valueCell(sheet, number).child(L"Hyperlinks").call(L"Delete"); });
        } else {
            addressList.storeRow(sheet, number, row.value, row.info);
            const Range anchor = addressList.valueCell(sheet, number);
            sheet.child(L"Hyperlinks")
                .callNamed(L"Add", {{L"Anchor", anchor}, {L"Address", row.value}, {L"TextToDisplay", row.value}});
        }
    }
}

void UrlFeldOeffnen(const KalenderForm& form, int row) {
    if (row != listRows.back() || addressList.infoBox(form, row).text() != config::serviceCode)
        LinkOeffnen(vex::numbered(addressList.stem, row));
    else if (vex::ask(L"Hzjhply Xalmogyt gkd Mjqzaqzjaufsv", questionTitle))
        EintraegeLoeschen();
}

} // namespace zelvano
