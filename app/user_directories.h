// SPDX-License-Identifier: MIT
// The user's own directories, as the XDG rules name them.
#pragma once

#include "core/program.h"

#include <optional>
#include <string>

namespace zivoka {

// $XDG_CONFIG_HOME/zivoka, else $HOME/.config/zivoka: where --config-dir keeps values.dat.
std::string configDirectory(const char* xdgConfigHome, const char* home);
// $XDG_STATE_HOME/zivoka, else $HOME/.local/state/zivoka: where the statistics are kept.
std::string stateDirectory(const char* xdgStateHome, const char* home);
// A relative XDG variable is ignored, as the rules say; empty when neither gives a path.

// Where the program keeps its statistics; where no directory can be named,
// the statistics last for the run and their box says why.
void keepStatisticsInStateDirectory(Program& program, const char* xdgStateHome, const char* home);

// Creates the configuration directory where missing, for the player alone,
// and makes it the current directory, so that start-up keeps values.dat
// there. The reason, when it could not, ready for a terminal.
std::optional<std::string> enterConfigDirectory(const char* xdgConfigHome, const char* home);

}  // namespace zivoka
