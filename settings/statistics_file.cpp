// SPDX-License-Identifier: MIT
// The statistics file.
#include "statistics_file.h"

#include <cerrno>
#include <filesystem>
#include <limits>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zivoka {

namespace {

constexpr const char* kHeader = "zivoka-statistics 1";
// A record of eight lines is far shorter; anything longer is not one.
constexpr std::size_t kLargestFile = 4096;

std::string pathIn(const std::string& directory, const char* name)
{
    return directory + "/" + name;
}

// The whole file when it is a regular one of sensible size; never follows a
// link, never waits on a pipe.
std::string readSmallFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {};
    std::string text;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && static_cast<std::size_t>(status.st_size) <= kLargestFile) {
        char buffer[kLargestFile + 1];
        ssize_t n;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0 && text.size() <= kLargestFile)
            text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text.size() <= kLargestFile ? text : std::string();
}

bool writeAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The directory's own entry reaches the disk too, so the rename survives a crash.
void syncDirectory(const std::string& directory)
{
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool consistent(const CountStatistics& c)
{
    return c.victories + static_cast<std::uint64_t>(c.errors) == c.finished && c.currentRun <= c.bestRun &&
           c.bestRun <= c.victories;
}

}  // namespace

std::string statisticsText(const Statistics& statistics)
{
    std::ostringstream out;
    out << kHeader << '\n';
    for (int count = kMinNumberCount; count <= kMaxNumberCount; ++count) {
        const CountStatistics& c = statistics.byCount[static_cast<std::size_t>(count)];
        out << count << ' ' << c.finished << ' ' << c.victories << ' ' << c.errors << ' ' << c.currentRun << ' '
            << c.bestRun << '\n';
    }
    return out.str();
}

Statistics parseStatistics(const std::string& text)
{
    std::istringstream in(text);
    std::string header;
    if (!std::getline(in, header) || header != kHeader)
        return {};
    Statistics statistics;
    for (int count = kMinNumberCount; count <= kMaxNumberCount; ++count) {
        std::string line;
        if (!std::getline(in, line))
            return {};
        std::istringstream fields(line);
        long long n = 0;
        long long values[5] = {};
        if (!(fields >> n) || n != count)
            return {};
        for (long long& value : values)
            if (!(fields >> value) || value < 0 || value > std::numeric_limits<std::uint32_t>::max())
                return {};
        std::string rest;
        if (fields >> rest)
            return {};
        const CountStatistics c{static_cast<std::uint32_t>(values[0]), static_cast<std::uint32_t>(values[1]),
                                static_cast<std::uint32_t>(values[2]), static_cast<std::uint32_t>(values[3]),
                                static_cast<std::uint32_t>(values[4])};
        if (!consistent(c))
            return {};
        statistics.byCount[static_cast<std::size_t>(count)] = c;
    }
    std::string extra;
    return in >> extra ? Statistics{} : statistics;
}

Statistics loadStatistics(const std::string& directory)
{
    if (directory.empty())
        return {};
    return parseStatistics(readSmallFile(pathIn(directory, kStatisticsFileName)));
}

bool saveStatistics(const std::string& directory, const Statistics& statistics)
{
    if (directory.empty())
        return false;
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    const std::string fresh = pathIn(directory, "statistics.new");
    // A link planted at the new file's name is refused, not followed.
    const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    struct stat status {};
    const bool written = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                         writeAll(fd, statisticsText(statistics)) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || ::rename(fresh.c_str(), pathIn(directory, kStatisticsFileName).c_str()) != 0)
        return false;
    syncDirectory(directory);
    return true;
}

}  // namespace zivoka
