// Saving once more when the add-in workbook closes.
#pragma once

namespace zelvano {

void Autostart();
/// Connects a new `clsArbeitsmappe` to the add-in workbook, in place of the former one.
void ArbeitsmappeVerbinden();
void WB_BeforeClose();
void NotizenUndEinstellungenSpeichern();

} // namespace zelvano
