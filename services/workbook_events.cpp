#include "services/workbook_events.h"

#include "services/notes.h"
#include "services/project.h"
#include "services/settings_file.h"
#include "services/settings_sheet.h"

namespace zelvano {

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
