// Remembered dates are stored as "dd.mm.yyyy" in every region.
#pragma once

#include "runtime/variant.h"

#include <optional>

namespace zelvano {

std::wstring storedDateText(vex::Date date);

/// A text of exactly the stored form is read day first; anything else follows the regional settings.
std::optional<vex::Date> readDate(const vex::Variant& value);

} // namespace zelvano
