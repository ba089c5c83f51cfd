#include "services/workbook_events.h"

#include "services/notes.h"
#include "services/project.h"
#include "services/settings_file.h"
#include "services/settings_sheet.h"
#include "services/settings_text.h"

namespace zelvano {
namespace {

/// The empty text where they cannot be read.
std::wstring contentsOfSheets() {
    std::wstring contents;
    vex::attempt([&] { contents = SettingsText{settingsTextOf(dataWorkbook())}.withoutStamps(); });
    return contents;
}

} // namespace

void Autostart() {
    ArbeitsmappeVerbinden();
}

void ArbeitsmappeVerbinden() {
    const NewInstance events = NewInstanceFromHost();
    project().g_Ereignisse = events.object;
    const Workbook workbook = application().thisWorkbook();
    events.object.putObject(L"WB", workbook);
    events.record->WB = workbook;
}

void WB_BeforeClose() {
    vex::attempt(NotizenUndEinstellungenSpeichern);
    vex::attempt(EinstellungenExportieren);
    if (const auto form = project().DefaultInstance)
        form->savedWithWorkbook = contentsOfSheets();
}

bool isSavedWithWorkbook(KalenderForm& form) {
    // The close may have been cancelled, and the user have gone on.
    if (!form.savedWithWorkbook.empty() && form.savedWithWorkbook != contentsOfSheets())
        form.savedWithWorkbook.clear();
    return !form.savedWithWorkbook.empty();
}

void NotizenUndEinstellungenSpeichern() {
    Worksheet settings;
    vex::attempt([&] { settings = application().thisWorkbook().sheet(settingsSheetName); });
    if (!settings)
        return;
    storeNotes();
    EinstellungenSpeichern();
    EinstellungenExportieren();
}

} // namespace zelvano
