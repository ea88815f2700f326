// SPDX-License-Identifier: MIT
// values.dat: the four settings, each in the first byte of its own 128-byte record.
#pragma once

#include "core/settings.h"

#include <string>

namespace zivoka {

inline constexpr int kRecordSize = 128;

// Reads what the file holds into settings. A record beyond the end of the file
// leaves its setting as it was; a stored value the settings panel could not
// have produced is replaced by that setting's default. An absent file is
// created empty; an existing one is never truncated or changed. Anything but
// a regular file at the path (a directory, a pipe, a device) is left alone;
// a link to a regular file is read.
void loadSettings(const std::string& path, Settings& settings);

// Writes the four settings into their records, leaving every other byte of
// the file as it was and filling any gap with zeros, in one write that is
// flushed to the disk before it returns. Never writes through a link, nor
// into a file that has a second name (a hard link). False when the file
// could not be written, or another program held its lock past a moment.
bool saveSettings(const std::string& path, const Settings& settings);

}  // namespace zivoka
