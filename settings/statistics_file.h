// SPDX-License-Identifier: MIT
// The statistics file: the player's record, kept in the user's state
// directory, never in values.dat.
#pragma once

#include "core/statistics.h"

#include <string>

namespace zivoka {

inline constexpr const char* kStatisticsFileName = "statistics";

// The statistics in the directory; a missing, short, corrupt or hostile file
// gives all zeros, and nothing at the path is ever changed by reading it.
Statistics loadStatistics(const std::string& directory);

// Writes the statistics to a new file beside the old one and renames it
// over the old, so that a crash at any moment leaves the old record or the
// new one whole. Creates the directory where missing. False when it could not.
bool saveStatistics(const std::string& directory, const Statistics& statistics);

// The file's text, and the statistics a text holds (all zeros where it is not a record).
std::string statisticsText(const Statistics& statistics);
Statistics parseStatistics(const std::string& text);

}  // namespace zivoka
