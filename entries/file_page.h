#pragma once

#include "services/form.h"

namespace zelvano {

void LadeDateien(KalenderForm& form);

/// The save button: checks, merges, sorts, writes back and stores.
void DateilisteSpeichern(const KalenderForm& form);

/// Stores the boxes as they stand. With a half-filled row no cell changes.
void SpeichereDateien(const KalenderForm& form);
/// Stores the filled rows up to the first it must refuse, and clears no cell.
void SpeichereDateienAlt(const KalenderForm& form);
void DateiBereicheLeeren();

void DateiFeldOeffnen(const KalenderForm& form, int row);

} // namespace zelvano
