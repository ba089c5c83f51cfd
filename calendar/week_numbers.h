// The ISO weeks beside the rows of the grid.
#pragma once

#include "services/form.h"

namespace zelvano {

/// Takes each row's week from its first day that is shown.
void KalenderwochenSetzen(const KalenderForm& form);
/// The older ways: from the row's first, or second, button alone.
void KalenderwochenSpalte1(const KalenderForm& form);
void KalenderwochenSpalte2(const KalenderForm& form);

void KWAnzeigen(const KalenderForm& form, bool bShow);
/// Its forerunner, which never found its boxes; stubs may still call it.
inline void KWAnzeigenAlt(const KalenderForm&, bool) {}
void chk_KW_Anzeigen_Click(const KalenderForm& form);

} // namespace zelvano
