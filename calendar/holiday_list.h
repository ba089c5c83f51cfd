// The list of the year's holidays, and the tooltips of the days.
#pragma once

#include "services/form.h"

namespace zelvano {

/// For the year and state of the combo boxes; without a year there, for the grid's. A step that fails is passed over.
void FuelleFeiertage(KalenderForm& form);

/// The holiday's name, else the info text of a remembered date. A step that fails is passed over.
void ZeigeTagTipp(const KalenderForm& form, const Control& ctl);
void TagTippsLoeschen(const KalenderForm& form);

} // namespace zelvano
