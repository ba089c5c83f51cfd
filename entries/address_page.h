#pragma once

#include "services/form.h"

namespace zelvano {

void LadeUrls(KalenderForm& form);

/// The save button: checks, merges, sorts, writes back and stores.
void UrllisteSpeichern(const KalenderForm& form);

/// Stores the boxes as they stand, up to the first row it must refuse. An address gets a hyperlink if Excel takes one.
void SpeichereUrls(const KalenderForm& form);

/// Opens the address of that row. The last row also hides the service reset.
void UrlFeldOeffnen(const KalenderForm& form, int row);

} // namespace zelvano
