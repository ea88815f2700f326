// SPDX-License-Identifier: MIT
// Files in the game's state directory, which other copies of the game write
// too: each is written beside its old self and renamed over it, under a lock
// on the directory that every game takes.
#pragma once

#include "file_descriptor.h"

#include <chrono>
#include <string>
#include <string_view>

namespace zivoka {

std::string pathIn(const std::string& directory, std::string_view name);

// Writes the whole text, going on after a write that was cut short.
bool writeAll(int fd, const std::string& text);

// Held while one game changes a file of the directory: the others wait their
// turn, a little, and else keep what they meant to write for later. The
// lock is on the directory itself, so that no file of its own can be in the
// way, and it goes with the descriptor, also when the game is killed.
class DirectoryLock {
public:
    DirectoryLock(const std::string& directory, std::chrono::milliseconds patience);
    int error() const { return error_; }
    // The rename reaches the disk too, so that it survives a crash.
    void syncDirectory() const;

private:
    FileDescriptor fd_;
    int error_ = 0;
};

// A new file under a name that nothing stands at, the prefix and eight
// letters of chance: created, never opened through a link or over another file.
struct TemporaryFile {
    std::string path;
    int fd = -1;
};
TemporaryFile createTemporary(const std::string& directory, std::string_view prefix);

}  // namespace zivoka
