// Keeping the grid in step with the selected cell.
#pragma once

#include "services/form.h"

namespace zelvano {

enum class MarkedDay { staysBold, losesBold };
/// On the default form. A button that fails is passed over.
void removeSelectionMarks(MarkedDay afterwards);

/// A step that fails is passed over.
void CurrentWorksheet_SelectionChange(KalenderForm& form, const Range& Target);

/// Moves the selection mark to that day of the month, if the grid is set to follow the cell.
void MarkiereTag(const KalenderForm& form, std::int16_t iTag);
/// Makes all day numbers black and that one alone bold.
void MarkiereTagFett(const KalenderForm& form, std::int16_t iTag);

} // namespace zelvano
