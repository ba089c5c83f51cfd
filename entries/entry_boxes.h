// Entering the 72 boxes of the lists, and emptying the one last entered.
#pragma once

#include "entries/eintragsliste.h"

namespace zelvano {

void boxEntered(KalenderForm& form, const Eintragsliste& list, Name box);

/// Puts the caret of that page's control before its first character.
void CursorAnfang(const KalenderForm& form, Page page, std::wstring_view name);

void DatumEintragLoeschen(KalenderForm& form);
void UrlEintragLoeschen(KalenderForm& form);
void DateiEintragLoeschen(KalenderForm& form);

} // namespace zelvano
