// SPDX-License-Identifier: MIT
// How the player is doing: examples finished, victories, errors and runs
// of victories, for each count of numbers.
#pragma once

#include "settings.h"

#include <array>
#include <cstdint>

namespace zivoka {

struct CountStatistics {
    std::uint32_t finished = 0;
    std::uint32_t victories = 0;
    std::uint32_t errors = 0;
    std::uint32_t currentRun = 0;  // victories in a row, up to the last example
    std::uint32_t bestRun = 0;

    bool operator==(const CountStatistics&) const = default;
};

struct Statistics {
    // Indexed by the count of numbers; 0 to 2 are never used.
    std::array<CountStatistics, kMaxNumberCount + 1> byCount{};

    bool operator==(const Statistics&) const = default;
};

// One more finished example of that count.
inline void recordVerdict(Statistics& statistics, int count, bool victory)
{
    if (count < kMinNumberCount || count > kMaxNumberCount)
        return;
    CountStatistics& c = statistics.byCount[static_cast<std::size_t>(count)];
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

}  // namespace zivoka
