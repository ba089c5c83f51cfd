// The settings text file: a second copy of every stored cell, which wins at each start of the form.
//
// An entry is a line "Sheet!A1|value". A value's further lines follow as they are.
#pragma once

namespace zelvano {

/// Writes the file anew. On failure the old one stays and the user is told.
void EinstellungenExportieren();
/// The same, but the two numeric cells are written like any other.
void EinstellungenExportierenAlt();

/// Writes the file's values into the sheets of the running workbook. No file is no error.
void EinstellungenImportieren();

} // namespace zelvano
