// The lists of the four combo boxes, and the stored options.
#pragma once

#include "services/form.h"

namespace zelvano {

void FuelleLaender(const ListControl& cbo);
void FuelleMonate(const KalenderForm& form, const ListControl& cbo);
void FuelleJahre(const ListControl& cbo);
/// Appends to what the list holds.
void FuelleFormate(const KalenderForm& form);

/// Restores the options on `form` and the geometry on the default form.
void LadeEinstellungen(KalenderForm& form);

} // namespace zelvano
