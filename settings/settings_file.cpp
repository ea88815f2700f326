// SPDX-License-Identifier: MIT
// Reading and writing values.dat.
#include "settings_file.h"

#include "file_descriptor.h"
#include "file_lock.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zivoka {

namespace {

struct Record {
    std::uint8_t Settings::*field;
    int lowest;
    int highest;
};

// In file order: record n + 1 starts at byte n * 128.
constexpr std::array<Record, 4> kRecords{{
    {&Settings::numberCount, kMinNumberCount, kMaxNumberCount},
    {&Settings::mulDivEnabled, 0, 1},
    {&Settings::rootPowEnabled, 0, 1},
    {&Settings::rangeIndex, 0, kRangeCount - 1},
}};

// The bytes from the start of the file up to the last setting's.
constexpr std::size_t kSettingsSpan = (kRecords.size() - 1) * kRecordSize + 1;
using SettingsBytes = std::array<unsigned char, kSettingsSpan>;

// Never blocks on a pipe or a device that stands at the path; a descriptor
// of anything but a regular file is refused after the open.
constexpr int kOpenFlags = O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

int openRetrying(const char* path, int flags, mode_t mode = 0)
{
    int fd;
    do
        fd = ::open(path, flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

bool isRegular(int fd)
{
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

// A file with a second name is someone else's too, as a link is.
bool hasOtherNames(int fd)
{
    struct stat status {};
    return ::fstat(fd, &status) != 0 || status.st_nlink != 1;
}

// An absent file is created empty. O_EXCL with O_NOFOLLOW never creates
// through a link, dangling or not, so the file appears only at the path.
void createIfAbsent(const char* path)
{
    const int fd = openRetrying(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | kOpenFlags, 0666);
    if (fd >= 0)
        ::close(fd);
}

// The file, opened once; every later read and write goes through this descriptor.
FileDescriptor openSettingsFile(const std::string& path, int access)
{
    createIfAbsent(path.c_str());
    FileDescriptor file(openRetrying(path.c_str(), access | kOpenFlags));
    if (!file.valid() || !isRegular(file.get()))
        return FileDescriptor(-1);
    return file;
}

// Up to span bytes from the start of the file; the rest of bytes stays zero.
// The number read, or -1 on a failure.
ssize_t readStart(int fd, SettingsBytes& bytes)
{
    bytes.fill(0);
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(got);
}

bool writeStart(int fd, const SettingsBytes& bytes)
{
    ssize_t n;
    do
        n = ::pwrite(fd, bytes.data(), bytes.size(), 0);
    while (n < 0 && errno == EINTR);
    return n == static_cast<ssize_t>(bytes.size());
}

std::size_t offsetOf(std::size_t record)
{
    return record * kRecordSize;
}

}  // namespace

void loadSettings(const std::string& path, Settings& settings)
{
    // Reading follows a link to a regular file: reading changes nothing.
    const FileDescriptor file = openSettingsFile(path, O_RDONLY);
    if (!file.valid())
        return;
    // A save writes all four settings in one write, so where someone holds
    // the lock past the patience, the file is read as it stands.
    lockWithinPatience(file.get(), LOCK_SH);
    SettingsBytes bytes;
    const ssize_t got = readStart(file.get(), bytes);
    for (std::size_t n = 0; n < kRecords.size(); ++n) {
        if (got <= static_cast<ssize_t>(offsetOf(n)))
            continue;
        const Record& record = kRecords[n];
        const int byte = bytes[offsetOf(n)];
        const bool producible = byte >= record.lowest && byte <= record.highest;
        settings.*record.field = producible ? static_cast<std::uint8_t>(byte) : Settings{}.*record.field;
    }
}

bool saveSettings(const std::string& path, const Settings& settings)
{
    // Writing never follows a link, nor writes a file that has another name:
    // a link planted at the path must not turn a save into a write to some
    // other file of the player's.
    const FileDescriptor file = openSettingsFile(path, O_RDWR | O_NOFOLLOW);
    if (!file.valid() || hasOtherNames(file.get()))
        return false;
    // The lock spans the whole read-modify-write, so of two games saving at
    // once the last one wins whole.
    if (lockWithinPatience(file.get(), LOCK_EX) != 0)
        return false;
    SettingsBytes bytes;
    if (readStart(file.get(), bytes) < 0)
        return false;
    for (std::size_t n = 0; n < kRecords.size(); ++n)
        bytes[offsetOf(n)] = settings.*kRecords[n].field;
    // One positioned write of everything up to the last setting: a kill
    // leaves either the old settings or the new ones, never a mix.
    return writeStart(file.get(), bytes) && ::fsync(file.get()) == 0;
}

}  // namespace zivoka
