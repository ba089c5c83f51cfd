// The settings text file: a second copy of every stored cell, which wins at each start of the form
// unless it is known to be outdated.
#pragma once

namespace zelvano {

/// Writes the file anew; one with unread notes or list entries is kept beside it. On failure the old one stays,
/// is marked as outdated if it had been read, and the user is told.
void EinstellungenExportieren();
/// The same, but the two numeric cells are written like any other.
void EinstellungenExportierenAlt();
/// The same for cells that are in no saved workbook yet: where the file cannot take them, the workbook is saved.
void exportUnsavedCells();

/// Writes the file's values into the sheets of the running workbook. No file is no error.
void EinstellungenImportieren();

} // namespace zelvano
