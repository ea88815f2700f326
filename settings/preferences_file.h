// SPDX-License-Identifier: MIT
// The player's preferences beyond the four settings (the level of the
// examples), in a small file of their own beside the statistics: values.dat
// stays as it is, byte for byte.
#pragma once

#include "core/level.h"

#include <string>

namespace zivoka {

inline constexpr const char* kPreferencesFileName = "preferences";

// The level the file in the directory names; "Как в настройках" where there
// is no file, or it names none. Nothing at the path is changed by reading it.
Level loadLevel(const std::string& directory);

// Writes the file anew, beside the old one and renamed over it, so that two
// games choosing at once leave one choice whole. Creates the directory, for
// the player alone, where missing. 0, or why not (an errno value).
int saveLevel(const std::string& directory, Level level);

// The file's text, and the level a text names.
std::string preferencesText(Level level);
Level levelInText(const std::string& text);

// Whether a file name in the directory is a temporary file of a save.
bool isPreferencesTemporaryName(const std::string& name);

}  // namespace zivoka
