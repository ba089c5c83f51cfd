// Changing the shown month, and the caption that names it.
#pragma once

#include "services/form.h"

namespace zelvano {

/// Sets `m_Monat` and `m_Jahr` to today's, and draws nothing.
void turnToThisMonth(KalenderForm& form);

void ZeigeHeute(KalenderForm& form);
// These two leave the combo boxes and the holiday list as they were.
void MonatZurueck(KalenderForm& form);
void MonatVor(KalenderForm& form);

void cboJahr_Change(KalenderForm& form);
void cboMonat_Change(KalenderForm& form);
void cboLand_Change(const KalenderForm& form);

void BeschriftungAktualisieren(const KalenderForm& form);

} // namespace zelvano
