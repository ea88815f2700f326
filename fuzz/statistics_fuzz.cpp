// SPDX-License-Identifier: MIT
// Arbitrary bytes as the statistics file (of any version), and verdicts
// taken from the same bytes added by two games in turn: the reader keeps
// only consistent records and reads its own text back, loading changes
// nothing, and every verdict of both games lands on what the file held.
#include "fuzz_check.h"
#include "settings/statistics_file.h"
#include "settings/statistics_text.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace zivoka;
using zivoka::fuzz::check;

std::string readAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool consistent(const Statistics& statistics)
{
    for (const CountStatistics& c : statistics.byCount)
        if (c.victories + static_cast<std::uint64_t>(c.errors) != c.finished || c.currentRun > c.bestRun ||
            c.bestRun > c.victories || c.secondTries > c.errors)
            return false;
    for (std::size_t i = 0; i < statistics.days.size(); ++i)
        if (statistics.days[i].solved == 0 || statistics.days[i].solved > kAllThreeSolved ||
            (statistics.days[i].shown & ~statistics.days[i].solved) != 0 ||
            (statistics.days[i].secondTries & ~statistics.days[i].solved) != 0 ||
            (i > 0 && statistics.days[i - 1].day >= statistics.days[i].day))
            return false;
    return true;
}

// A game's verdicts from the input's bytes, one a byte.
std::vector<Verdict> verdictsFrom(const std::uint8_t* data, std::size_t size)
{
    std::vector<Verdict> verdicts;
    for (std::size_t i = 0; i < size && i < 32; ++i) {
        Verdict verdict{kMinNumberCount + data[i] % 9, (data[i] & 0x80) != 0, (data[i] & 0x40) != 0};
        // Some of them a day's example, on one of a few days, so that games meet on a day.
        if ((data[i] & 0x20) != 0)
            verdict.day = DayVerdict{20800 + (data[i] & 0x03), (data[i] >> 2) % 3, (data[i] & 0x10) != 0, data[i] % 40u,
                                     (data[i] & 0x08) != 0, (data[i] & 0x40) != 0};
        verdicts.push_back(verdict);
    }
    return verdicts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::WorkDir work("zivoka-statistics-fuzz");
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Statistics parsed = parseStatistics(text);
    check(consistent(parsed), "only consistent records are read");
    check(parseStatistics(statisticsText(parsed)) == parsed, "the file's own text reads back");
    check(parsed.byCount[0] == CountStatistics{} && parsed.byCount[1] == CountStatistics{} &&
              parsed.byCount[2] == CountStatistics{},
          "no record for a count the game has not");

    const std::filesystem::path dir = work.path() / "state";
    std::error_code error;
    std::filesystem::remove_all(dir, error);
    std::filesystem::create_directories(dir);
    {
        std::ofstream out(dir / kStatisticsFileName, std::ios::binary);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    // A file is read up to its first MiB, far beyond any record.
    constexpr std::size_t kRead = std::size_t{1} << 20;
    const Statistics readable = text.size() <= kRead ? parsed : parseStatistics(text.substr(0, kRead));
    check(loadStatistics(dir.string()) == readable, "the file loads as its text reads");
    check(readAll(dir / kStatisticsFileName) == text, "loading leaves the file as it was");

    // Two games, each adding its own verdicts to what the other left.
    const std::size_t half = size / 2;
    const std::vector<Verdict> first = verdictsFrom(data, half);
    const std::vector<Verdict> second = verdictsFrom(data + half, size - half);
    Statistics expected = readable;
    recordVerdicts(expected, first);
    const StatisticsSave firstSave = addVerdicts(dir.string(), first);
    check(firstSave.record == expected, "the first game's verdicts land on the file");
    check(firstSave.keptAside.empty() ==
              (text.empty() || statisticsText(parsed) == text || thirdVersionText(parsed) == text ||
               secondVersionText(parsed) == text ||
               firstVersionText(parsed) == text),
          "a file that held more than its record is kept aside");
    if (!firstSave.keptAside.empty())
        check(readAll(firstSave.keptAside) == text, "as it was, byte for byte");
    recordVerdicts(expected, second);
    const StatisticsSave save = addVerdicts(dir.string(), second);
    check(save.record == expected, "the second game's land on the first's");
    check(loadStatistics(dir.string()) == expected, "and both are on disk");
    check(readAll(dir / kStatisticsFileName) == statisticsText(expected), "in the file's own text");
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        check(!isStatisticsTemporaryName(entry.path().filename().string()), "no temporary file is left");
    return 0;
}
