// SPDX-License-Identifier: MIT
// The statistics file.
#include "statistics_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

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
    std::string out = std::string(kHeader) + '\n';
    for (int count = kMinNumberCount; count <= kMaxNumberCount; ++count) {
        const CountStatistics& c = statistics.byCount[static_cast<std::size_t>(count)];
        out += std::to_string(count);
        for (std::uint32_t value : {c.finished, c.victories, c.errors, c.currentRun, c.bestRun})
            out += ' ' + std::to_string(value);
        out += '\n';
    }
    return out;
}

namespace {

// The whitespace-separated words of a line, read without streams: the
// game's start reads this file, and a stream would set up the C++ library's
// locales first.
std::vector<std::string_view> wordsOf(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t\r\v\f", at);
        if (at == std::string_view::npos)
            return words;
        const std::size_t end = std::min(line.find_first_of(" \t\r\v\f", at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end;
    }
}

// A count in the file: a whole number from 0 to 2^32 - 1, a sign allowed.
std::optional<std::int64_t> wholeNumber(std::string_view word)
{
    if (!word.empty() && word.front() == '+')
        word.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

}  // namespace

Statistics parseStatistics(const std::string& text)
{
    std::string_view rest(text);
    const auto nextLine = [&rest]() -> std::optional<std::string_view> {
        if (rest.empty())
            return std::nullopt;
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        return line;
    };
    if (nextLine() != std::optional<std::string_view>(kHeader))
        return {};
    Statistics statistics;
    for (int count = kMinNumberCount; count <= kMaxNumberCount; ++count) {
        const auto line = nextLine();
        if (!line)
            return {};
        const std::vector<std::string_view> words = wordsOf(*line);
        if (words.size() != 6 || wholeNumber(words[0]) != count)
            return {};
        std::uint32_t values[5] = {};
        for (std::size_t i = 0; i < 5; ++i) {
            const auto value = wholeNumber(words[i + 1]);
            if (!value || *value < 0 || *value > std::numeric_limits<std::uint32_t>::max())
                return {};
            values[i] = static_cast<std::uint32_t>(*value);
        }
        const CountStatistics c{values[0], values[1], values[2], values[3], values[4]};
        if (!consistent(c))
            return {};
        statistics.byCount[static_cast<std::size_t>(count)] = c;
    }
    return wordsOf(rest).empty() ? statistics : Statistics{};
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
