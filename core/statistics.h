// SPDX-License-Identifier: MIT
// How the player is doing: examples finished, victories, errors and runs
// of victories, for each count of numbers.
#pragma once

#include "settings.h"

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace zivoka {

struct CountStatistics {
    std::uint32_t finished = 0;
    std::uint32_t victories = 0;
    std::uint32_t errors = 0;
    std::uint32_t currentRun = 0;  // victories in a row, up to the last example
    std::uint32_t bestRun = 0;
    // Lost examples won when the player took them back for a second try:
    // no victory of their own, and no longer run.
    std::uint32_t secondTries = 0;

    bool operator==(const CountStatistics&) const = default;
};

struct Statistics {
    // Indexed by the count of numbers; 0 to 2 are never used.
    std::array<CountStatistics, kMaxNumberCount + 1> byCount{};

    bool operator==(const Statistics&) const = default;
};

// One finished example, as it waits to be added to the record on disk.
struct Verdict {
    int count = 0;
    bool victory = false;
    bool secondTry = false;  // an example lost before and taken back

    bool operator==(const Verdict&) const = default;
};

// Whether a count's record can take no more examples: the largest value the
// file holds. Every other figure is at most finished, so none of them can
// wrap either.
inline bool atLimit(const CountStatistics& c)
{
    return c.finished == std::numeric_limits<std::uint32_t>::max();
}

// One more finished example of that count. A count at its limit stays there:
// wrapping to zero would make the record inconsistent. An example on its
// second try was counted as lost already: only its win is added, as one on
// a second try, at most one for each error.
inline void recordVerdict(Statistics& statistics, int count, bool victory, bool secondTry = false)
{
    if (count < kMinNumberCount || count > kMaxNumberCount)
        return;
    CountStatistics& c = statistics.byCount[static_cast<std::size_t>(count)];
    if (secondTry) {
        if (victory && c.secondTries < c.errors)
            ++c.secondTries;
        return;
    }
    if (atLimit(c))
        return;
    ++c.finished;
    if (victory) {
        ++c.victories;
        ++c.currentRun;
        if (c.currentRun > c.bestRun)
            c.bestRun = c.currentRun;
    } else {
        ++c.errors;
        c.currentRun = 0;
    }
}

inline void recordVerdicts(Statistics& statistics, const std::vector<Verdict>& verdicts)
{
    for (const Verdict& verdict : verdicts)
        recordVerdict(statistics, verdict.count, verdict.victory, verdict.secondTry);
}

}  // namespace zivoka
