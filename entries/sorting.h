// The sorts of the lists. Each keeps its own order of exchanges, which decides where equal keys end up.
// The arrays may have any bounds; one that does not cover the keys' range fails before anything moves.
#pragma once

#include "runtime/array.h"

namespace zelvano {

/// By date, empty texts last, equal dates in their order.
void SortiereDaten(const vex::Array& aDat, const vex::Array& aInfo);
/// By date; an empty place is filled from a later one and loses its info.
void SortiereDatenAlt(const vex::Array& aDat, const vex::Array& aInfo);

// By the texts of `a2`, empty ones last.

void SortiereUrls(const vex::Array& a1, const vex::Array& a2);
void SortiereDateien(const vex::Array& a1, const vex::Array& a2);
/// The only one of the three that minds the case.
void SortiereListe(const vex::Array& a1, const vex::Array& a2);

/// By character code.
void SortiereTexte(const vex::Array& arr);

} // namespace zelvano
