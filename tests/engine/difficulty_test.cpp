// SPDX-License-Identifier: MIT
// The difficulty measure against a brute force that tries every merge, on
// dealt boards of every group of operations.
#include "engine/difficulty.h"

#include "engine/example_generator.h"
#include "engine/hint.h"
#include "engine/operation_previews.h"
#include "support/seeded_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <set>

namespace zivoka {
namespace {

using Numbers = std::vector<std::int16_t>;

// Every board after one merge, by slot in order and operation.
std::vector<std::pair<Numbers, int>> afterEachMerge(const Numbers& numbers, const Settings& settings)
{
    // Pairs are ordered and taken by slot, so both i, j and j, i are tried and equal numbers in
    // different slots give separate entries. The board 1, 1 with + and − yields four boards: 2 and
    // 0, each twice. The counts compared later depend on these repeats being kept.
    std::vector<std::pair<Numbers, int>> boards;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        for (std::size_t j = 0; j < numbers.size(); ++j)
            if (i != j)
                for (const OperationPreview& p : previewOperations(numbers[i], numbers[j], settings))
                    if (p.offered) {
                        // The new board is the untouched numbers followed by the result, so it is
                        // one number shorter, and the recursions below end.
                        Numbers rest;
                        for (std::size_t k = 0; k < numbers.size(); ++k)
                            if (k != i && k != j)
                                rest.push_back(numbers[k]);
                        rest.push_back(static_cast<std::int16_t>(p.result));
                        boards.emplace_back(rest, static_cast<int>(p.result));
                    }
    return boards;
}

// The values merging every number can end on, by trying every merge.
const std::set<int>& endings(Numbers numbers, const Settings& settings, std::map<Numbers, std::set<int>>& memo)
{
    // Which values can be reached does not depend on slot order, so sorting lets 3, 1, 2 and 1, 2,
    // 3 share one memo entry. The parameter is a copy for this reason.
    std::sort(numbers.begin(), numbers.end());
    if (const auto known = memo.find(numbers); known != memo.end())
        return known->second;
    std::set<int> all;
    // A single number has no pair to merge, so the loop below adds nothing and the number itself
    // is the one ending.
    if (numbers.size() == 1)
        all.insert(numbers.front());
    for (const auto& [board, result] : afterEachMerge(numbers, settings)) {
        (void)result;
        const std::set<int>& more = endings(board, settings, memo);
        all.insert(more.begin(), more.end());
    }
    // The returned reference points into the memo. Later insertions leave it valid, because
    // std::map does not move its elements, but the memo must outlive it. The entries hold for one
    // set of settings only.
    return memo[numbers] = all;
}

// Totals gathered over a whole walk: how many sequences of merges end on the answer, and the
// smallest peak among them, a peak being the largest absolute result met in one sequence.
struct Walk {
    int ways = 0;
    // Starts at the maximum so that the first way found replaces it; it means nothing while ways
    // is 0.
    int smallestLargest = std::numeric_limits<int>::max();
};

// Every sequence of merges, dead ends and all.
void walkEvery(const Numbers& numbers, int answer, const Settings& settings, int largest, Walk& walk)
{
    // A sequence counts when its last number is the answer. Sequences that pass through equal
    // boards are counted separately, which is why no memo is used here.
    if (numbers.size() == 1) {
        if (numbers.front() == answer) {
            ++walk.ways;
            walk.smallestLargest = std::min(walk.smallestLargest, largest);
        }
        return;
    }
    // The peak is passed by value, so sibling branches do not affect each other. It covers
    // results, the final one included, but not the dealt numbers: with a start of 0, merging 9 − 8
    // = 1 gives a peak of 1.
    for (const auto& [board, result] : afterEachMerge(numbers, settings))
        walkEvery(board, answer, settings, std::max(largest, std::abs(result)), walk);
}

struct Dealt {
    Numbers numbers;
    std::int16_t answer;
};

// Deals boards through the real generator, so each comes with an answer known to be reachable. The
// seed is built from the arguments, so a group and count get the same boards on each run, and
// different groups or counts start from different seeds.
std::vector<Dealt> dealtBoards(int count, std::uint8_t mulDiv, std::uint8_t rootPow, int boards)
{
    Program program(std::make_unique<SeededRandomSource>(20270101u + static_cast<unsigned>(count * 10 + mulDiv * 2 + rootPow)));
    std::vector<Dealt> dealt;
    for (int b = 0; b < boards; ++b) {
        // Cycles through the three number ranges as the boards go by.
        program.settings = {static_cast<std::uint8_t>(count), mulDiv, rootPow, static_cast<std::uint8_t>(b % 3)};
        newExample(program);
        const std::vector<float> live = liveNumbers(program);
        dealt.push_back({Numbers(live.begin(), live.end()), static_cast<std::int16_t>(program.state.answer)});
    }
    return dealt;
}

struct Group {
    const char* name;
    std::uint8_t mulDiv, rootPow;
    int largestForWays;  // the boards up to this many numbers are walked whole
};

// Compares each board with brute force in two steps: first merges and those that keep the answer
// on all boards, then ways and peaks on boards small enough to walk.
TEST(Difficulty, AgreesWithABruteForceOnDealtBoards)
{
    const Group groups[] = {{"+ −", 0, 0, 4}, {"+ − × ÷", 1, 0, 4}, {"all six", 1, 1, 3}};
    for (const Group& group : groups)
        for (int count = 3; count <= 6; ++count)
            for (const Dealt& board : dealtBoards(count, group.mulDiv, group.rootPow, count <= 4 ? 4 : 1)) {
                SCOPED_TRACE(::testing::Message() << group.name << ", " << count << " numbers, answer " << board.answer);
                const Settings settings{static_cast<std::uint8_t>(count), group.mulDiv, group.rootPow, 1};
                // A fresh memo for each board, because endings computed under other operations
                // would be wrong here.
                std::map<Numbers, std::set<int>> memo;
                int keeping = 0;
                const auto firsts = afterEachMerge(board.numbers, settings);
                for (const auto& [after, result] : firsts) {
                    (void)result;
                    // count() on a set gives 0 or 1, so a first merge is counted once, however
                    // many ways lead on from it.
                    keeping += endings(after, settings, memo).count(board.answer) ? 1 : 0;
                }
                const bool walked = count <= group.largestForWays;
                // The cap of a million is out of reach for walked boards: four numbers with four
                // operations give at most 48 × 24 × 8 = 9216 sequences. Larger boards get a low
                // cap, as their ways are not compared.
                const Difficulty measured = measureDifficulty(board.numbers, board.answer, settings, walked ? 1'000'000 : 20);
                EXPECT_EQ(measured.firstMerges, static_cast<int>(firsts.size()));
                EXPECT_EQ(measured.keepingMerges, keeping);
                EXPECT_GT(measured.keepingMerges, 0) << "a dealt example can be solved";
                if (!walked)
                    continue;
                Walk walk;
                walkEvery(board.numbers, board.answer, settings, 0, walk);
                EXPECT_EQ(measured.ways, walk.ways);
                EXPECT_FALSE(measured.waysCapped);
                EXPECT_EQ(measured.largestOnTheWay, walk.smallestLargest);
            }
}

// The chance of merges picked at random, walked merge by merge with no memory.
double chanceByEveryMerge(const Numbers& numbers, int answer, const Settings& settings)
{
    // Treats the offered merges as equally likely at each step and averages the chances of the
    // boards they lead to. A merge listed twice weighs twice, just as two slots with equal numbers
    // would.
    if (numbers.size() == 1)
        return numbers.front() == answer ? 1.0 : 0.0;
    const auto boards = afterEachMerge(numbers, settings);
    double sum = 0.0;
    for (const auto& [board, result] : boards) {
        (void)result;
        sum += chanceByEveryMerge(board, answer, settings);
    }
    // A board with no merge on offer is lost, and testing for it avoids a division by zero.
    return boards.empty() ? 0.0 : sum / static_cast<double>(boards.size());
}

TEST(Difficulty, RandomWinChanceAgreesWithEveryMergeWalked)
{
    // Here the last field is the largest count tested at all, and the full set of operations goes
    // up to four numbers too.
    const Group groups[] = {{"+ −", 0, 0, 4}, {"+ − × ÷", 1, 0, 4}, {"all six", 1, 1, 4}};
    for (const Group& group : groups)
        for (int count = 3; count <= group.largestForWays; ++count)
            for (const Dealt& board : dealtBoards(count, group.mulDiv, group.rootPow, 3)) {
                SCOPED_TRACE(::testing::Message() << group.name << ", " << count << " numbers, answer " << board.answer);
                const Settings settings{static_cast<std::uint8_t>(count), group.mulDiv, group.rootPow, 1};
                const double chance = randomWinChance(board.numbers, board.answer, settings);
                // The tolerance leaves room for rounding when the same fractions are added in a
                // different order.
                EXPECT_NEAR(chance, chanceByEveryMerge(board.numbers, board.answer, settings), 1e-12);
                EXPECT_GT(chance, 0.0) << "a dealt example can be solved";
            }
    // 1 + 1 and 1 − 1, each in two orders, with + − alone: half of them reach 2.
    EXPECT_DOUBLE_EQ(randomWinChance({1, 1}, 2, Settings{3, 0, 0, 1}), 0.5);
}

TEST(Difficulty, CountsWaysUpToItsCapAndNoneOnABoardThatCannotReach)
{
    const Settings settings{4, 1, 1, 1};
    // Multiplication alone reaches 1 in 12 × 6 × 2 = 144 ordered ways, well above the cap of 5, so
    // counting must stop there and say so.
    const Difficulty capped = measureDifficulty({1, 1, 1, 1}, 1, settings, 5);
    EXPECT_EQ(capped.ways, 5);
    EXPECT_TRUE(capped.waysCapped);
    // The most that three twos can give is 16, as in (2 + 2)^2, so 1000 is out of reach.
    const Difficulty none = measureDifficulty({2, 2, 2}, 1000, settings);
    EXPECT_EQ(none.keepingMerges, 0);
    EXPECT_EQ(none.ways, 0);
    // With no way found the peak is reported as 0, not as a leftover starting value.
    EXPECT_EQ(none.largestOnTheWay, 0);
    // First merges are counted whether or not they lead to the answer.
    EXPECT_GT(none.firstMerges, 0);
}

}  // namespace
}  // namespace zivoka
