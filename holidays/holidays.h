// The public holidays of the German states.
#pragma once

#include "runtime/date.h"

#include <string_view>

namespace zelvano {

/// The name of the holiday on `date` in the state with the two-letter code `state`, else the empty text.
/// Only midnight matches, and an unknown code has the nationwide holidays. Fails for a date out of range.
std::wstring_view FeiertagName(vex::Date date, std::wstring_view state);

bool IstFeiertag(vex::Date date, std::wstring_view state);

} // namespace zelvano
