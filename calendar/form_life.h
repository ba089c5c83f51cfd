// The form's start-up and its closing.
#pragma once

#include "services/form.h"

namespace zelvano {

/// A step that fails ends the start-up; the form then shows what the steps before it have set.
void UserForm_Initialize(const std::shared_ptr<KalenderForm>& instance);

/// Stores options, geometry and notes. Closing is never refused.
void UserForm_QueryClose();

void CopyrightSetzen(const KalenderForm& form);

} // namespace zelvano
