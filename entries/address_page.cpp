#include "entries/address_page.h"

#include "entries/paired_page.h"
#include "entries/sorting.h"
#include "runtime/text.h"
#include "services/config.h"
#include "services/utilities.h"

namespace zelvano {
namespace {

const PairedPage page{addressList, L"URL", L"URLInfo", UrlFelderAusrichten, IstGueltigeUrl, SortiereUrls};

bool link(const Worksheet& sheet, int row, const std::wstring& address) {
    return vex::attempt([&] {
        const Range anchor = addressList.valueCell(sheet, row);
        sheet.child(L"Hyperlinks")
            .callNamed(L"Add", {{L"Anchor", anchor}, {L"Address", address}, {L"TextToDisplay", address}});
    });
}

void unlink(const Worksheet& sheet, int row) {
    vex::attempt([&] { addressList.valueCell(sheet, row).child(L"Hyperlinks").call(L"Delete"); });
}

} // namespace

void LadeUrls(KalenderForm& form) {
    addressList.load(form);
}

void UrllisteSpeichern(const KalenderForm& form) {
    if (const auto draft = page.normalise(form)) {
        draft->show(addressList, form);
        addressList.commit(form, SpeichereUrls);
    }
}

void SpeichereUrls(const KalenderForm& form) {
    if (!addressList.mayStore(form))
        return;
    for (const int number : listRows) {
        const PairedRow row{addressList, form, number};
        if (!page.checkPair(row) || (!row.isEmpty() && !page.checkValue(row, L"URL")))
            return;
        const Worksheet sheet = settingsSheet();
        if (row.isEmpty()) {
            addressList.clearRow(sheet, number);
            unlink(sheet, number);
        } else {
            addressList.storeRow(sheet, number, row.value, row.info);
            // Excel refuses a link to a very long address. The cell must not keep that of its former row then.
            if (!link(sheet, number, row.value))
                unlink(sheet, number);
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
