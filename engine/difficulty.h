// SPDX-License-Identifier: MIT
// How hard a board is, by the complete solver: how many of the first merges
// keep the answer in reach, how many ways reach it, and how large the
// numbers on the way get.
#pragma once

#include "core/settings.h"

#include <cstdint>
#include <vector>

namespace zivoka {

struct Difficulty {
    int firstMerges = 0;    // every first merge the board offers: two numbers in order and an operation
    int keepingMerges = 0;  // those after which the answer can still be reached
    int ways = 0;           // ways to the answer, merge by merge, up to the cap
    bool waysCapped = false;
    // The smallest, over the ways counted, of the largest number a way
    // makes (in size); 0 where no way was found.
    int largestOnTheWay = 0;
};

// The first merges alone: every merge the board offers first, and those
// after which the answer can still be reached.
struct FirstMerges {
    int all = 0;
    int keeping = 0;
};
FirstMerges countFirstMerges(const std::vector<std::int16_t>& numbers, std::int16_t answer, const Settings& settings);

// The chance that merges picked at random reach the answer: at each turn
// every merge the board offers (two numbers in order, an operation) alike,
// until one number is left. Exact; it walks every board, so it is meant for
// boards of a few numbers.
double randomWinChance(const std::vector<std::int16_t>& numbers, std::int16_t answer, const Settings& settings);

// A way is a sequence of merges, each of two numbers on the board then,
// picked in order, by an operation the board offers. Only merges that keep
// the answer in reach are followed, so no dead end is walked.
Difficulty measureDifficulty(const std::vector<std::int16_t>& numbers, std::int16_t answer, const Settings& settings,
                             int wayCap = 1000);

}  // namespace zivoka
