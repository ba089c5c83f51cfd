// Showing, closing and removing the calendar.
#pragma once

#include "services/controls.h"

namespace zelvano {

/// Saves and unloads a form that is shown; leaves a hidden one alone.
void KalenderSchliessen();
/// Closes a shown form first, so that a fresh one comes up.
void KalenderAnzeigen();
void KalenderStarten();
/// Shows the form as it is.
void KalenderZeigen();
/// Reads whether the form is visible, and does nothing with the answer.
void SichtbarkeitPruefen();

void AddinDeinstallieren();

/// Whether the first column of `list` holds exactly `text`.
bool IstInListe(const ListControl& list, std::wstring_view text);

} // namespace zelvano
