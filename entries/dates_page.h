#pragma once

#include "services/form.h"

namespace zelvano {

void LadeDaten(KalenderForm& form);

/// The save button: checks, merges, sorts, writes back and stores. False when it stopped at a message.
bool saveDatesPage(const KalenderForm& form);

/// Stores the boxes as they stand. A row that holds no date is reported and keeps its cells.
void SpeichereDaten(const KalenderForm& form);

} // namespace zelvano
