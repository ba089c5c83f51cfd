// Writing dates and times into the user's worksheet.
#pragma once

#include "services/form.h"

namespace zelvano {

/// A day click: the clicked button is the one with the focus. A step that fails is passed over.
void DatumAusgeben(const KalenderForm& form);

void btnDatum_Click(const KalenderForm& form);
void btnAktuelleZeit_Click();

/// Gives the dates among the selected cells the chosen format.
void FormatAufAuswahl();

} // namespace zelvano
