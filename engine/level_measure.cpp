// SPDX-License-Identifier: MIT
// The measure levels are cut from.
#include "level_measure.h"

#include "difficulty.h"

#include <algorithm>
#include <cmath>

namespace zivoka {

namespace {

double keepingShare(const std::vector<std::int16_t>& numbers, std::int16_t answer, const Settings& settings)
{
    if (static_cast<int>(numbers.size()) > kLargestBoardWithStakes)
        return 1.0;
    if (static_cast<int>(numbers.size()) <= kLargestBoardWalkedWhole)
        return randomWinChance(numbers, answer, settings);
    const FirstMerges first = countFirstMerges(numbers, answer, settings);
    return first.all == 0 ? 0.0 : static_cast<double>(first.keeping) / first.all;
}

int largestOf(const ExampleChain& chain)
{
    int largest = 0;
    for (const ChainStep& step : chain)
        largest = std::max({largest, static_cast<int>(std::fabs(step.number)), static_cast<int>(std::fabs(step.result))});
    return largest;
}

}  // namespace

LevelMeasure measureForLevel(const std::vector<std::int16_t>& numbers, std::int16_t answer,
                             const ExampleChain& chain, const Settings& settings)
{
    // The walked chance already holds how hard the answer is to meet.
    const double size = static_cast<int>(numbers.size()) <= kLargestBoardWalkedWhole
                            ? 1.0
                            : std::log2(2.0 + std::abs(static_cast<int>(answer)));
    return {keepingShare(numbers, answer, settings) / size, largestOf(chain)};
}

}  // namespace zivoka
