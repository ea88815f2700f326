// SPDX-License-Identifier: MIT
// The game's own folders, made where missing for the player's eyes only.
#pragma once

#include <string>

namespace zivoka {

// Makes the directory and each missing one above it with mode 0700, as the
// XDG rules ask of the folders they name; folders already there are left as
// they are. 0 once the path is a directory, else why not (an errno value):
// EEXIST where a link that leads nowhere stands in the way.
int makePrivateDirectories(const std::string& path);

}  // namespace zivoka
