// SPDX-License-Identifier: MIT
// Taking a lock by trying again, never by blocking.
#include "file_lock.h"

#include <cerrno>
#include <thread>

#include <sys/file.h>

namespace zivoka {

namespace {

constexpr std::chrono::milliseconds kRetry{2};

}  // namespace

int lockWithinPatience(int fd, int how, std::chrono::milliseconds patience)
{
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    while (::flock(fd, how | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= giveUp)
            return errno;
        std::this_thread::sleep_for(kRetry);
    }
    return 0;
}

}  // namespace zivoka
