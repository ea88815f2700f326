// SPDX-License-Identifier: MIT
// The statistics file: reading it whatever stands at its path, and adding
// verdicts to it under a lock.
#include "statistics_file.h"

#include "directory_files.h"
#include "file_descriptor.h"
#include "file_lock.h"
#include "preferences_file.h"
#include "private_directory.h"
#include "statistics_text.h"

#include <algorithm>
#include <cerrno>
#include <random>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zivoka {

namespace {

// The prefix of a save's temporary files; the first versions used it alone.
constexpr std::string_view kTemporaryPrefix = "statistics.new";
// Where a damaged record is kept aside, with "-2", "-3" … once that is taken.
constexpr std::string_view kDamagedName = "statistics.damaged";
// A record of nine lines is far shorter. A longer file is read this far, for
// the lines that still count, and then kept aside: the start of the game
// and a save never read on without end.
constexpr std::size_t kLargestRead = std::size_t{1} << 20;

// What stands at the file's path: its text when it is a regular file, or
// why it cannot be read. A missing file is an empty text.
struct FileRead {
    std::string text;
    int error = 0;
    bool whole = true;  // false: the file goes on past what was read
};

FileRead readRecordFile(const std::string& path)
{
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd.valid())
        return {{}, errno == ENOENT ? 0 : errno};
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0)
        return {{}, errno};
    if (!S_ISREG(status.st_mode))
        return {{}, S_ISDIR(status.st_mode) ? EISDIR : EINVAL};
    FileRead read;
    char buffer[4096];
    while (read.text.size() < kLargestRead) {
        const ssize_t n = ::read(fd.get(), buffer, std::min(sizeof buffer, kLargestRead - read.text.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {{}, errno};
        if (n == 0)
            return read;
        read.text.append(buffer, static_cast<std::size_t>(n));
    }
    char more;
    ssize_t n;
    while ((n = ::read(fd.get(), &more, 1)) < 0 && errno == EINTR) {
    }
    read.whole = n == 0;
    return read;
}

// Temporary files that a killed save left: no save is under way while the
// lock is held, so each of them is stale. A directory is left alone: with a
// name of its own, no save can collide with it.
void removeStaleTemporaries(const std::string& directory)
{
    DIR* entries = ::opendir(directory.c_str());
    if (entries == nullptr)
        return;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(entries)) {
        const std::string name = entry->d_name;
        struct stat status {};
        if ((isStatisticsTemporaryName(name) || isPreferencesTemporaryName(name)) && ::lstat(pathIn(directory, name).c_str(), &status) == 0 &&
            !S_ISDIR(status.st_mode))
            stale.push_back(name);
    }
    ::closedir(entries);
    for (const std::string& name : stale)
        ::unlink(pathIn(directory, name).c_str());
}

StatisticsSave failedAt(std::string path, int error)
{
    return {std::nullopt, std::move(path), error, {}};
}

// Whether the file holds its record and nothing else: a save replaces such
// a file with no loss. Anything else in it, a line that does not read or a
// record of another version among them, is the player's to look at.
bool onlyItsRecord(const FileRead& read)
{
    const Statistics record = parseStatistics(read.text);
    return read.whole && (read.text.empty() || statisticsText(record) == read.text ||
                          thirdVersionText(record) == read.text || secondVersionText(record) == read.text ||
                          firstVersionText(record) == read.text);
}

// A second name for the damaged record, so that the save's rename leaves it
// whole: the path it is kept at, or why it could not be.
struct KeptAside {
    std::string path;
    int error = 0;
    bool moved = false;  // the record itself moved, where no second name could be made
};

KeptAside keepAside(const std::string& directory)
{
    const std::string record = pathIn(directory, kStatisticsFileName);
    for (int n = 1; n <= 100; ++n) {
        const std::string suffix = n == 1 ? "" : "-" + std::to_string(n);
        const std::string aside = pathIn(directory, std::string(kDamagedName) + suffix);
        if (::link(record.c_str(), aside.c_str()) == 0)
            return {aside, 0};
        if (errno == EEXIST)
            continue;
        // Where the file system has no second names, the record moves
        // there instead, onto a name that nothing stands at.
        struct stat status {};
        if (::lstat(aside.c_str(), &status) == 0)
            continue;
        if (::rename(record.c_str(), aside.c_str()) == 0)
            return {aside, 0, true};
        return {record, errno};
    }
    return {record, EEXIST};
}

// A save that did not go through leaves the damaged record as it found it.
void takeBack(const std::string& directory, const KeptAside& aside)
{
    if (aside.moved)
        ::rename(aside.path.c_str(), pathIn(directory, kStatisticsFileName).c_str());
    else
        ::unlink(aside.path.c_str());
}

// Writes the record beside the old file and renames it over.
StatisticsSave replaceRecord(const std::string& directory, const Statistics& record)
{
    const TemporaryFile temporary = createTemporary(directory, kTemporaryPrefix);
    if (temporary.fd < 0)
        return failedAt(temporary.path, errno);
    const bool written = writeAll(temporary.fd, statisticsText(record)) && ::fsync(temporary.fd) == 0;
    const int writeError = errno;
    ::close(temporary.fd);
    const std::string path = pathIn(directory, kStatisticsFileName);
    if (!written || ::rename(temporary.path.c_str(), path.c_str()) != 0) {
        const int error = written ? errno : writeError;
        ::unlink(temporary.path.c_str());
        return failedAt(written ? path : temporary.path, error);
    }
    return {record, {}, 0, {}};
}

}  // namespace

bool isStatisticsTemporaryName(const std::string& name)
{
    return name.compare(0, kTemporaryPrefix.size(), kTemporaryPrefix) == 0;
}

Statistics loadStatistics(const std::string& directory)
{
    if (directory.empty())
        return {};
    return parseStatistics(readRecordFile(pathIn(directory, kStatisticsFileName)).text);
}

std::optional<Statistics> readStatistics(const std::string& directory)
{
    if (directory.empty())
        return std::nullopt;
    const FileRead read = readRecordFile(pathIn(directory, kStatisticsFileName));
    if (read.error != 0)
        return std::nullopt;
    return parseStatistics(read.text);
}

void clearStaleTemporaries(const std::string& directory)
{
    if (directory.empty())
        return;
    // A game saving now holds the lock, and its temporary file is no stale one.
    const DirectoryLock lock(directory, std::chrono::milliseconds(0));
    if (lock.error() == 0)
        removeStaleTemporaries(directory);
}

StatisticsSave addVerdicts(const std::string& directory, const std::vector<Verdict>& verdicts,
                           std::chrono::milliseconds lockPatience)
{
    if (directory.empty())
        return failedAt(directory, ENOENT);
    if (const int error = makePrivateDirectories(directory); error != 0)
        return failedAt(directory, error);
    const DirectoryLock lock(directory, lockPatience);
    if (lock.error() != 0)
        return failedAt(directory, lock.error());
    const std::string path = pathIn(directory, kStatisticsFileName);
    // A record that is there but cannot be read is never replaced by this
    // game's verdicts alone.
    const FileRead current = readRecordFile(path);
    if (current.error != 0)
        return failedAt(path, current.error);
    std::optional<KeptAside> aside;
    if (!onlyItsRecord(current)) {
        aside = keepAside(directory);
        if (aside->error != 0)
            return failedAt(aside->path, aside->error);
    }
    Statistics record = parseStatistics(current.text);
    recordVerdicts(record, verdicts);
    removeStaleTemporaries(directory);
    StatisticsSave save = replaceRecord(directory, record);
    if (!save.record && aside)
        takeBack(directory, *aside);
    if (!save.record)
        return save;
    lock.syncDirectory();
    if (aside)
        save.keptAside = aside->path;
    return save;
}

}  // namespace zivoka