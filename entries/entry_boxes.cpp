#include "entries/entry_boxes.h"

#include "runtime/text.h"

namespace zelvano {
namespace {

void deleteLastEntered(KalenderForm& form, const Eintragsliste& list) {
    const std::wstring name = vex::toText(form.*list.lastEntered);
    if (name.empty())
        return;
    const Control box = form.control(name);
    const std::wstring text = box.text();
    if (vex::trim(text).empty() || !vex::ask(L"Soll der Eintrag " + text + L" gelöscht werden?", L"Eintrag löschen"))
        return;
    box.setText(L"");
    form.*list.lastEntered = L"";
}

} // namespace

void boxEntered(KalenderForm& form, const Eintragsliste& list, Name box) {
    form.*list.lastEntered = form.member(box).name();
    CursorAnfang(form, list.page, form.sidePanel().page(list.page).activeControl().name());
}

void CursorAnfang(const KalenderForm& form, Page page, std::wstring_view name) {
    form.sidePanel().page(page).control(name).put(L"SelStart", 0);
}

void DatumEintragLoeschen(KalenderForm& form) {
    deleteLastEntered(form, dateList);
}

void UrlEintragLoeschen(KalenderForm& form) {
    deleteLastEntered(form, addressList);
}

void DateiEintragLoeschen(KalenderForm& form) {
    deleteLastEntered(form, fileList);
}

} // namespace zelvano
