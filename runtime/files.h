#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace vex {

std::string readFile(const std::wstring& path);

/// Writes a file that must not exist yet through to the disk. On failure none is left.
void writeNewFile(const std::wstring& path, std::string_view bytes);

/// The folder that `module` was loaded from, with its closing backslash.
std::wstring folderOf(HMODULE module);

/// A name that nobody can guess or take first.
std::wstring randomName();

} // namespace vex
