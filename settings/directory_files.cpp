// SPDX-License-Identifier: MIT
// Writing the state directory's files.
#include "directory_files.h"

#include "file_lock.h"

#include <cerrno>
#include <random>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zivoka {

std::string pathIn(const std::string& directory, std::string_view name)
{
    return directory + "/" + std::string(name);
}

// Empty text succeeds without a write. On false, part of the text may already be in the file.
bool writeAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        // A write that returns zero counts as failed too, or the loop could go round without end.
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A failure is reported through error(), not thrown, so the caller has to look there before it
// relies on the lock.
DirectoryLock::DirectoryLock(const std::string& directory, std::chrono::milliseconds patience)
    : fd_(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (!fd_.valid()) {
        error_ = errno;
        return;
    }
    error_ = lockWithinPatience(fd_.get(), LOCK_EX, patience);
}

void DirectoryLock::syncDirectory() const
{
    ::fsync(fd_.get());
}

// The descriptor comes back as a plain int, so closing it is the caller's task; -1 means no file
// was created.
TemporaryFile createTemporary(const std::string& directory, std::string_view prefix)
{
    static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> letter(0, kLetters.size() - 1);
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string name = std::string(prefix) + "-";
        for (int i = 0; i < 8; ++i)
            name += kLetters[letter(device)];
        const std::string path = pathIn(directory, name);
        // O_EXCL makes the test for a free name and the creation one step, so two games that draw
        // the same name cannot both get it.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        // Only a taken name is worth another draw; any other error would likely meet the next name
        // too, and is returned at once.
        if (fd >= 0 || errno != EEXIST)
            return {path, fd};
    }
    return {pathIn(directory, prefix), -1};
}

}  // namespace zivoka
