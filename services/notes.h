// The two notes, between their boxes on the default form and their cells.
#pragma once

namespace zelvano {

/// Fills both boxes. What cannot be read is passed over and counts as not loaded.
void LadeNotizen();

/// Writes both boxes into their cells. A note that was not loaded is added to the stored one instead.
void storeNotes();

} // namespace zelvano
