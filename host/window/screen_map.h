#pragma once

#include "host/window/main_window.h"

#include <filesystem>

namespace host::window {

/// Keeps a file up to date with what is on the screen, for a script that works the mouse. It has a line for each
/// cell and visible control, with tabs between: name, x and y of its middle, text, and the date that a cell holds.
class ScreenMap {
public:
    explicit ScreenMap(std::filesystem::path file) : file_{std::move(file)} {}

    void refresh(const MainWindow& window, const Worksheet& sheet);

private:
    std::filesystem::path file_;
    std::optional<std::wstring> written_;
};

} // namespace host::window
