// SPDX-License-Identifier: MIT
// Files that other copies of the game change too, where this process does
// not see their changes by itself: each browser tab has its own copy of the
// game's folder. On the desktop the file system is already shared, and no
// such storage is set.
#pragma once

#include <string>

namespace zivoka {

class SharedFiles {
public:
    virtual ~SharedFiles() = default;
    // Holds the file for this copy of the game alone, brought up to date
    // with what the others wrote: false where it could not be (the others
    // did not give it up in time, or the storage could not be read), and
    // this copy's file is then not what the storage holds and is not to be
    // built on. Every takeUp is followed by a handBack, which ends the hold.
    [[nodiscard]] virtual bool takeUp(const std::string& name) = 0;
    // Whether another copy may have changed the file in the storage since
    // this one last took it up or handed it back: where not, this copy's
    // file is what the storage holds, and reading it needs no takeUp.
    [[nodiscard]] virtual bool changedElsewhere(const std::string& name) = 0;
    // Hands the file back to the others, as this copy left it: false where
    // it did not reach the storage they read, and the next start reads, as
    // after a takeUp that failed.
    [[nodiscard]] virtual bool handBack(const std::string& name) = 0;
};

}  // namespace zivoka
