// What the stand-in leaves to Windows' own dialogs and programs.
#pragma once

#include "host/application.h"

namespace host::window {

void showFailure(const std::exception& failure);
std::optional<std::wstring> pickFile(const FilePicker& picker);
void followHyperlink(const std::wstring& address);

} // namespace host::window
