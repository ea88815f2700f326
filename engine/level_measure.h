// SPDX-License-Identifier: MIT
// How easy a dealt example is, in one figure that levels are cut from: the
// share of the first merges that keep the answer in reach, by the complete
// solver, where that share tells examples apart, over the size of the answer.
#pragma once

#include "core/game_state.h"
#include "core/program.h"
#include "core/settings.h"

#include <cstdint>
#include <vector>

namespace zivoka {

// Up to this many numbers the first merges decide much of an example. From
// seven numbers on nearly every first merge keeps the answer in reach (and
// the complete table of a board that large takes tenths of a second to
// seconds), so there the share is taken as whole and the answer's size
// alone tells examples apart.
inline constexpr int kLargestBoardWithStakes = 5;

// Up to this many numbers every board after the first merges is walked:
// there the first merges share too few values to tell examples apart, and
// the chance of merges picked at random reaching the answer does.
inline constexpr int kLargestBoardWalkedWhole = 4;

struct LevelMeasure {
    // Larger is easier. Up to four numbers, the walked chance; then the
    // share of first merges that keep the answer in reach over log2(2 + |answer|).
    double easiness = 0.0;
    // The largest number, in size, on the example's own way to its answer.
    int largestOnTheWay = 0;
};

// The measure as it would be were every first merge to keep the answer in
// reach: found without the solver, and never less easy than the measure.
LevelMeasure easiestPossible(std::int16_t answer, const ExampleChain& chain);

LevelMeasure measureForLevel(const std::vector<std::int16_t>& numbers, std::int16_t answer,
                             const ExampleChain& chain, const Settings& settings);

// The numbers of the example just dealt, slot by slot, and its measure.
std::vector<std::int16_t> dealtNumbers(const Program& program);
LevelMeasure measureOfDealt(const Program& program);

}  // namespace zivoka
