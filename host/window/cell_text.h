// Cells as their user reads and types them, under the regional settings.
#pragma once

#include "host/workbook.h"

namespace host::window {

/// By its number format.
std::wstring shownText(const Cell& cell);
/// What editing begins with.
std::wstring editedText(const Cell& cell);
/// DT_LEFT, DT_CENTER or DT_RIGHT.
UINT shownAlignment(const Cell& cell);

/// Takes a date, a time or a number for what it is, and anything else as text.
void type(Cell& cell, const std::wstring& text);

} // namespace host::window
