// Changing the shown month, and the caption that names it.
#pragma once

#include "services/form.h"

namespace zelvano {

/// Sets `m_Monat` and `m_Jahr` to today's, and draws nothing.
void turnToThisMonth(KalenderForm& form);

/// Has the month box, the year box and the holiday list show the month that the grid has turned to.
/// Neither builds the grid nor moves the focus.
void followGrid(KalenderForm& form);

void ZeigeHeute(KalenderForm& form);
void MonatZurueck(KalenderForm& form);
void MonatVor(KalenderForm& form);

void cboJahr_Change(KalenderForm& form);
void cboMonat_Change(KalenderForm& form);
void cboLand_Change(KalenderForm& form);

void BeschriftungAktualisieren(const KalenderForm& form);

} // namespace zelvano
