#pragma once

#include "runtime/object.h"

#include <filesystem>

namespace setup {

/// Adds the designed form, and the code of every .vba file in `folder`, to a workbook's `VBComponents`.
void fillProject(const vex::Object& workbook, const vex::Object& components, const std::filesystem::path& folder);

} // namespace setup
