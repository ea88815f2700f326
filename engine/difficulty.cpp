// SPDX-License-Identifier: MIT
// The difficulty of a board.
#include "difficulty.h"

#include "operation_previews.h"
#include "reach_table.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace zivoka {

namespace {

struct Merge {
    std::vector<std::int16_t> board;  // the numbers after it
    std::int16_t result;
};

// Every merge the board offers first, as the board after it.
std::vector<Merge> mergesOf(const std::vector<std::int16_t>& numbers, const Settings& settings)
{
    std::vector<Merge> merges;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        for (std::size_t j = 0; j < numbers.size(); ++j) {
            if (i == j)
                continue;
            const Previews previews = previewOperations(numbers[i], numbers[j], settings);
            for (const OperationPreview& preview : previews) {
                if (!preview.offered)
                    continue;
                Merge merge{{}, static_cast<std::int16_t>(preview.result)};
                for (std::size_t k = 0; k < numbers.size(); ++k)
                    if (k != i && k != j)
                        merge.board.push_back(numbers[k]);
                merge.board.push_back(merge.result);
                merges.push_back(std::move(merge));
            }
        }
    return merges;
}

bool inReach(const std::vector<std::int16_t>& numbers, std::int16_t answer, const Settings& settings)
{
    if (numbers.size() == 1)
        return numbers.front() == answer;
    return ReachTable(numbers, settings).reaches(answer);
}

class WayCounter {
public:
    WayCounter(std::int16_t answer, const Settings& settings, int cap) : answer_(answer), settings_(settings), cap_(cap) {}

    // Counts the ways from a board the answer is in reach of.
    void count(const std::vector<std::int16_t>& numbers, int largest)
    {
        if (ways_ >= cap_) {
            capped_ = true;
            return;
        }
        if (numbers.size() == 1) {
            ++ways_;
            smallestLargest_ = std::min(smallestLargest_, largest);
            return;
        }
        for (const Merge& merge : mergesOf(numbers, settings_)) {
            if (ways_ >= cap_) {
                capped_ = true;
                return;
            }
            if (inReach(merge.board, answer_, settings_))
                count(merge.board, std::max(largest, std::abs(static_cast<int>(merge.result))));
        }
    }

    int ways() const { return ways_; }
    bool capped() const { return capped_; }
    int smallestLargest() const { return ways_ > 0 ? smallestLargest_ : 0; }

private:
    std::int16_t answer_;
    const Settings& settings_;
    int cap_;
    int ways_ = 0;
    bool capped_ = false;
    int smallestLargest_ = std::numeric_limits<int>::max();
};

}  // namespace

Difficulty measureDifficulty(const std::vector<std::int16_t>& numbers, std::int16_t answer, const Settings& settings,
                             int wayCap)
{
    Difficulty difficulty;
    for (const Merge& merge : mergesOf(numbers, settings)) {
        ++difficulty.firstMerges;
        difficulty.keepingMerges += inReach(merge.board, answer, settings) ? 1 : 0;
    }
    if (!inReach(numbers, answer, settings))
        return difficulty;
    WayCounter counter(answer, settings, wayCap);
    counter.count(numbers, 0);
    difficulty.ways = counter.ways();
    difficulty.waysCapped = counter.capped();
    difficulty.largestOnTheWay = counter.smallestLargest();
    return difficulty;
}

}  // namespace zivoka
