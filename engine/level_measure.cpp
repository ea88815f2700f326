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

// What the share is divided by: the walked chance already holds how hard the answer is to meet.
double sizeOf(std::size_t count, std::int16_t answer)
{
    return static_cast<int>(count) <= kLargestBoardWalkedWhole ? 1.0 : std::log2(2.0 + std::abs(static_cast<int>(answer)));
}

}  // namespace

LevelMeasure easiestPossible(std::int16_t answer, const ExampleChain& chain)
{
    return {1.0 / sizeOf(chain.size(), answer), largestOf(chain)};
}

LevelMeasure measureForLevel(const std::vector<std::int16_t>& numbers, std::int16_t answer,
                             const ExampleChain& chain, const Settings& settings)
{
    return {keepingShare(numbers, answer, settings) / sizeOf(numbers.size(), answer), largestOf(chain)};
}

std::vector<std::int16_t> dealtNumbers(const Program& program)
{
    std::vector<std::int16_t> numbers;
    for (int slot = 0; slot < program.settings.numberCount; ++slot)
        numbers.push_back(static_cast<std::int16_t>(program.state.values[static_cast<std::size_t>(slot)]));
    return numbers;
}

LevelMeasure measureOfDealt(const Program& program)
{
    return measureForLevel(dealtNumbers(program), static_cast<std::int16_t>(program.state.answer), program.chain,
                           program.settings);
}

}  // namespace zivoka
