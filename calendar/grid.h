// Filling and colouring the month grid.
#pragma once

#include "runtime/array.h"
#include "services/form.h"

namespace zelvano {

/// Shows the month `m_Monat` of `m_Jahr`.
void KalenderAufbauen(const KalenderForm& form);
/// The older fill, with Sunday in the first column.
void KalenderAufbauenSonntag(const KalenderForm& form);

/// Gives `button` back the background that a fill gives its day, and changes nothing else.
void restoreBackground(const KalenderForm& form, const Control& button);

/// No button bold; the first column and the last button dark red, the others black.
void TagesknoepfeZuruecksetzen(const KalenderForm& form);
/// The Monday column black, the Sunday column dark red.
void FaerbeSonntage(const KalenderForm& form);
void FaerbeSpalteSieben(const KalenderForm& form);
void FaerbeSpalteEins(const KalenderForm& form);

bool IstImArray(std::int16_t number, const vex::Array& numbers);

/// The save button of the dates page: the grid follows the new list.
void DatumslisteSpeichern(const KalenderForm& form);

} // namespace zelvano
