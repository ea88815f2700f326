// SPDX-License-Identifier: MIT
// The statistics file's text: writing the record in each version's form and
// reading whatever text stands in the file.
#include "statistics_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

namespace zivoka {

namespace {

constexpr const char* kHeader = "zivoka-statistics 4";
// The earlier versions': the first without the wins on a second try, the
// second without the days, the third without a day's solutions shown and
// second tries. Still read, and written over with no loss.
constexpr const char* kFirstHeader = "zivoka-statistics 1";
constexpr const char* kSecondHeader = "zivoka-statistics 2";
constexpr const char* kThirdHeader = "zivoka-statistics 3";
// A day's line: "day 20819 7 0 31 4 2", the day, which of its three, a hint,
// the merges, which were solved after their solution was shown and which on
// a second try; the third version's lines end after the merges.
constexpr std::string_view kDayWord = "day";
// Days before 1000 or after 9999 are no day the game deals for.
constexpr std::int32_t kFirstDay = -354285;  // 1 January 1000
constexpr std::int32_t kLastDay = 2932896;   // 31 December 9999

enum class Version { First, Second, Third, Fourth };

bool consistent(const CountStatistics& c)
{
    return c.victories + static_cast<std::uint64_t>(c.errors) == c.finished && c.currentRun <= c.bestRun &&
           c.bestRun <= c.victories && c.secondTries <= c.errors;
}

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
std::optional<std::uint32_t> countIn(std::string_view word)
{
    if (!word.empty() && word.front() == '+')
        word.remove_prefix(1);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

// One count's record: "5 4 3 1 1 2 0", the count of numbers and its six
// figures; the first version's lines have five, without the second tries.
struct CountLine {
    int count = 0;
    CountStatistics figures;
};

std::optional<CountLine> countLine(std::string_view line, Version version)
{
    const std::vector<std::string_view> words = wordsOf(line);
    if (words.size() != (version == Version::First ? 6u : 7u))
        return std::nullopt;
    std::array<std::uint32_t, 7> values{};
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto value = countIn(words[i]);
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    const CountLine record{static_cast<int>(std::min<std::uint32_t>(values[0], kMaxNumberCount + 1)),
                           {values[1], values[2], values[3], values[4], values[5], values[6]}};
    if (record.count < kMinNumberCount || record.count > kMaxNumberCount || !consistent(record.figures))
        return std::nullopt;
    return record;
}

// Which of a day's three: a bit each, within the three.
std::optional<std::uint8_t> gradesIn(std::string_view word)
{
    const auto value = countIn(word);
    if (!value || *value > kAllThreeSolved)
        return std::nullopt;
    return static_cast<std::uint8_t>(*value);
}

// A day's record, as the third version writes it or the fourth. The
// solutions shown and the second tries are of grades solved.
std::optional<DayRecord> dayLine(std::string_view line, Version version)
{
    const std::vector<std::string_view> words = wordsOf(line);
    if (words.size() != (version == Version::Third ? 5u : 7u) || words[0] != kDayWord)
        return std::nullopt;
    std::int32_t day = 0;
    const auto [end, error] = std::from_chars(words[1].data(), words[1].data() + words[1].size(), day);
    const auto solved = countIn(words[2]);
    const auto hinted = countIn(words[3]);
    const auto moves = countIn(words[4]);
    if (error != std::errc() || end != words[1].data() + words[1].size() || day < kFirstDay || day > kLastDay ||
        !solved || *solved == 0 || *solved > kAllThreeSolved || !hinted || *hinted > 1 || !moves)
        return std::nullopt;
    DayRecord record{day, static_cast<std::uint8_t>(*solved), *hinted == 1, *moves};
    if (version == Version::Third)
        return record;
    const auto shown = gradesIn(words[5]);
    const auto secondTries = gradesIn(words[6]);
    if (!shown || !secondTries || (*shown & ~record.solved) != 0 || (*secondTries & ~record.solved) != 0)
        return std::nullopt;
    record.shown = *shown;
    record.secondTries = *secondTries;
    return record;
}

// The record as a file of the version the header names writes it.
std::string recordText(const Statistics& statistics, Version version)
{
    std::string out = std::string(version == Version::First    ? kFirstHeader
                                  : version == Version::Second ? kSecondHeader
                                  : version == Version::Third  ? kThirdHeader
                                                               : kHeader) +
                      '\n';
    for (int count = kMinNumberCount; count <= kMaxNumberCount; ++count) {
        const CountStatistics& c = statistics.byCount[static_cast<std::size_t>(count)];
        out += std::to_string(count);
        for (std::uint32_t value : {c.finished, c.victories, c.errors, c.currentRun, c.bestRun})
            out += ' ' + std::to_string(value);
        if (version != Version::First)
            out += ' ' + std::to_string(c.secondTries);
        out += '\n';
    }
    if (version == Version::First || version == Version::Second)
        return out;
    for (const DayRecord& d : statistics.days) {
        out += std::string(kDayWord) + ' ' + std::to_string(d.day) + ' ' + std::to_string(d.solved) + ' ' +
               (d.hinted ? "1" : "0") + ' ' + std::to_string(d.moves);
        if (version == Version::Fourth)
            out += ' ' + std::to_string(d.shown) + ' ' + std::to_string(d.secondTries);
        out += '\n';
    }
    return out;
}

}  // namespace

std::string statisticsText(const Statistics& statistics)
{
    return recordText(statistics, Version::Fourth);
}

std::string thirdVersionText(const Statistics& statistics)
{
    return recordText(statistics, Version::Third);
}

std::string firstVersionText(const Statistics& statistics)
{
    return recordText(statistics, Version::First);
}

std::string secondVersionText(const Statistics& statistics)
{
    return recordText(statistics, Version::Second);
}

// Only whole lines count: the writer ends every line, so a line without its
// end is one that was cut, even where the cut fell just before the end. A
// line may end in CR LF, as an editor of another system saves it: it reads
// as written (and the file, not quite its record's text, is kept aside at
// the next save). The first record of a count stands; a later one for the
// same count is dropped.
Statistics parseStatistics(const std::string& text)
{
    std::string_view rest(text);
    const auto nextLine = [&rest]() -> std::optional<std::string_view> {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt;
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        return line;
    };
    const auto header = nextLine();
    Version version = Version::Fourth;
    if (header == std::optional<std::string_view>(kFirstHeader))
        version = Version::First;
    else if (header == std::optional<std::string_view>(kSecondHeader))
        version = Version::Second;
    else if (header == std::optional<std::string_view>(kThirdHeader))
        version = Version::Third;
    else if (header != std::optional<std::string_view>(kHeader))
        return {};
    Statistics statistics;
    std::array<bool, kMaxNumberCount + 1> seen{};
    while (const auto line = nextLine()) {
        if (const auto record = countLine(*line, version)) {
            if (!seen[static_cast<std::size_t>(record->count)]) {
                seen[static_cast<std::size_t>(record->count)] = true;
                statistics.byCount[static_cast<std::size_t>(record->count)] = record->figures;
            }
            continue;
        }
        const auto day =
            version == Version::Third || version == Version::Fourth ? dayLine(*line, version) : std::nullopt;
        if (!day)
            continue;
        // The first record of a day stands, as a count's does.
        if (recordOfDay(statistics.days, day->day) == nullptr)
            statistics.days.insert(placeOfDay(statistics.days, day->day), *day);
    }
    return statistics;
}

}  // namespace zivoka
