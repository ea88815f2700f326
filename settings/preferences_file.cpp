// SPDX-License-Identifier: MIT
// The preferences file: "zivoka-preferences 1", then a line "level easy".
#include "preferences_file.h"

#include "directory_files.h"
#include "file_lock.h"
#include "private_directory.h"

#include <cerrno>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace zivoka {

namespace {

constexpr std::string_view kHeader = "zivoka-preferences 1";
constexpr std::string_view kLevelKey = "level ";
constexpr std::string_view kTemporaryPrefix = "preferences.new";
// The file is two short lines; whatever is longer is not one of ours.
constexpr std::size_t kLargestRead = 4096;

std::string readSmallFile(const std::string& path)
{
    // Non-blocking: a pipe put at the path must not hold up the start.
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    std::string text;
    if (!fd.valid())
        return text;
    char buffer[512];
    while (text.size() <= kLargestRead) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text.size() > kLargestRead ? std::string() : text;
}

}  // namespace

std::string preferencesText(Level level)
{
    return std::string(kHeader) + "\n" + std::string(kLevelKey) + std::string(levelInfo(level).word) + "\n";
}

// The header is the whole first line, so that another version's ("zivoka-
// preferences 12") is not read as this one. A line may end in CR LF, as an
// editor of another system saves it: it reads as written.
Level levelInText(const std::string& text)
{
    std::string_view rest = text;
    bool header = true;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (header && (line != kHeader || end == std::string_view::npos))
            return Level::AsSettings;
        if (!header && line.substr(0, kLevelKey.size()) == kLevelKey)
            return levelNamed(line.substr(kLevelKey.size())).value_or(Level::AsSettings);
        header = false;
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return Level::AsSettings;
}

Level loadLevel(const std::string& directory)
{
    if (directory.empty())
        return Level::AsSettings;
    return levelInText(readSmallFile(pathIn(directory, kPreferencesFileName)));
}

int saveLevel(const std::string& directory, Level level)
{
    if (directory.empty())
        return ENOENT;
    if (const int error = makePrivateDirectories(directory); error != 0)
        return error;
    const DirectoryLock lock(directory, kLockPatience);
    if (lock.error() != 0)
        return lock.error();
    const TemporaryFile temporary = createTemporary(directory, kTemporaryPrefix);
    if (temporary.fd < 0)
        return errno;
    const bool written = writeAll(temporary.fd, preferencesText(level)) && ::fsync(temporary.fd) == 0;
    const int writeError = errno;
    ::close(temporary.fd);
    if (!written || ::rename(temporary.path.c_str(), pathIn(directory, kPreferencesFileName).c_str()) != 0) {
        const int error = written ? errno : writeError;
        ::unlink(temporary.path.c_str());
        return error;
    }
    lock.syncDirectory();
    return 0;
}

bool isPreferencesTemporaryName(const std::string& name)
{
    return name.compare(0, kTemporaryPrefix.size(), kTemporaryPrefix) == 0;
}

}  // namespace zivoka
