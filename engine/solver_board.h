// SPDX-License-Identifier: MIT
// The board as the solver's searches walk it, and the steps on it they share;
// inline, as they run for every board a search looks at.
#pragma once

#include "operation_previews.h"

#include "core/operation.h"
#include "core/settings.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace zivoka {

// A board as the multiset of its numbers: sorted, so that boards reached in
// different orders are one entry of the transposition table.
struct Board {
    std::array<std::int16_t, kMaxNumberCount> values{};
    int size = 0;

    bool operator==(const Board& other) const
    {
        return size == other.size && std::equal(values.begin(), values.begin() + size, other.values.begin());
    }
};

// Every merge of A and B the board offers, with what it gives, through the
// board's own previews.
template <class Take>
void forEachOfferedMerge(std::int16_t a, std::int16_t b, const Settings& settings, Take take)
{
    const Previews previews = previewOperations(a, b, settings);
    for (const OperationInfo& info : kOperations) {
        const OperationPreview& p = previewOf(previews, info.operation);
        if (p.offered)
            take(info.operation, static_cast<std::int16_t>(p.result));
    }
}

// Equal numbers give the same merges: of each value only its first place is
// tried, leaving out the other pick's place.
inline bool firstPlaceOfValue(const Board& board, int k, int other)
{
    int before = k - 1;
    if (before == other)
        --before;
    return before < 0 || board.values[static_cast<std::size_t>(before)] != board.values[static_cast<std::size_t>(k)];
}

}  // namespace zivoka
