// SPDX-License-Identifier: MIT
// Taking a file's lock without ever waiting long on whoever else holds it.
#pragma once

#include <chrono>

namespace zivoka {

// Another game holds a lock for a few milliseconds; anyone who can open the
// file, another user among them, can hold it for ever, and the window must
// not wait on that.
inline constexpr std::chrono::milliseconds kLockPatience{50};

// Takes flock's lock (LOCK_SH or LOCK_EX) on the descriptor, trying again
// for up to the patience: 0, or why not (EWOULDBLOCK where it stayed held).
int lockWithinPatience(int fd, int how, std::chrono::milliseconds patience = kLockPatience);

}  // namespace zivoka
