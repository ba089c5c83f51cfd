// Saving once more when the add-in workbook closes.
#pragma once

#include "services/form.h"

namespace zelvano {

void Autostart();
/// Connects a new `clsArbeitsmappe` to the add-in workbook, in place of the former one.
void ArbeitsmappeVerbinden();
void WB_BeforeClose();
void NotizenUndEinstellungenSpeichern();

/// Whether the sheets are still as `WB_BeforeClose` saved them. The form is unloaded after that, and need not save
/// again.
bool isSavedWithWorkbook(KalenderForm& form);

} // namespace zelvano
