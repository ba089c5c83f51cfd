// The form's size, the side panel and the arrow labels.
#pragma once

#include "services/form.h"

namespace zelvano {

/// In points.
namespace extent {
inline constexpr std::int16_t compact = 225;
inline constexpr std::int16_t normalWidth = 440;
inline constexpr std::int16_t wideWidth = 660;
inline constexpr std::int16_t withPanel = 525;
} // namespace extent

namespace colour {
inline constexpr Colour stepDown = rgb(90, 0, 0);
inline constexpr Colour stepRight = rgb(0, 0, 139);
} // namespace colour

/// Opens the side panel on that page or switches to it; closes it when it shows that page already.
void ZeigeSeite(const KalenderForm& form, Page iSeite);
void lbl_Register_onoff_Click(const KalenderForm& form);
void HoeheUmschalten(const KalenderForm& form);

/// Between normal and wide.
void cmdListe_Click(KalenderForm& form);
/// Between compact and normal, with the panel closed.
void BreiteUmschalten(KalenderForm& form);
void FormZentrieren();

void lblRichtung_Click(const KalenderForm& form);
void FokusParken(const KalenderForm& form);

} // namespace zelvano
