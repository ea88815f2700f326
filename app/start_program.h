// SPDX-License-Identifier: MIT
// Start-up: the data directory, the settings, and the window on its intro screen.
#pragma once

#include "core/program.h"

#include <string>

namespace zivoka {

// Fixes the data directory from the current directory, sets the default
// settings, reads the settings file and the statistics; the window is shown
// on its intro screen.
void startProgram(Program& program);
// The directory followed by one separator, even where it already ends in one (a root).
std::string dataDirFrom(const std::string& currentDirectory);

}  // namespace zivoka
