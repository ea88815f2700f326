// SPDX-License-Identifier: MIT
// The statistics file: the player's record, kept in the user's state
// directory, never in values.dat. Every game that finishes an example adds
// its verdict to the file as it stands, so games played at once all count.
#pragma once

#include "file_lock.h"
#include "core/statistics.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace zivoka {

inline constexpr const char* kStatisticsFileName = "statistics";

// The statistics in the directory; a missing or hostile file gives zeros,
// a damaged one the lines that are still whole, and nothing at the path is
// ever changed by reading it.
Statistics loadStatistics(const std::string& directory);
// The same record, read as another game may have left it since: none where
// the directory is empty or what stands at the file's path cannot be read
// (a missing file holds no figures yet).
std::optional<Statistics> readStatistics(const std::string& directory);

// Removes the temporary files that killed saves left, where no game is
// saving at the moment; a directory whose lock someone holds is left as it is.
void clearStaleTemporaries(const std::string& directory);

// What adding verdicts to the record on disk came to.
struct StatisticsSave {
    // The record as the file now holds it; empty when it could not be kept.
    std::optional<Statistics> record;
    // Where it failed and why (an errno value), when it did.
    std::string path;
    int error = 0;
    // Where the file stood before this save, when it held more than its
    // record (lines that do not read, another version's record, a file too
    // long to read whole): the save kept what read and left the rest there.
    std::string keptAside;
};

// Adds the verdicts to the file as it is on disk. Under a lock on the
// directory that every game takes, it reads the file, adds the verdicts,
// writes a new file under a name no one else uses, and renames it over the
// old, so a crash at any moment leaves the old record or the new one whole.
// A lock held elsewhere is waited on for the patience only, then told as
// EWOULDBLOCK. Clears what earlier crashed saves left behind; creates the
// directory, for the player alone, where missing.
StatisticsSave addVerdicts(const std::string& directory, const std::vector<Verdict>& verdicts,
                           std::chrono::milliseconds lockPatience = kLockPatience);

// Whether a file name in the directory is a temporary file of a save.
bool isStatisticsTemporaryName(const std::string& name);

}  // namespace zivoka
