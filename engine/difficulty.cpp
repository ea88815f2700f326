// SPDX-License-Identifier: MIT
// The difficulty of a board.
#include "difficulty.h"

#include "operation_previews.h"
#include "reach_table.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>

namespace zivoka {

namespace {

// Measures a board by trying merges and asking a reach table whether the answer can still be made.
// Each measure starts from the list of boards one merge away, and every such board is one number
// shorter, which is what ends the recursions. Counting ways follows merges that keep the answer in
// reach, up to a cap, while the random chance walks dead ends too and averages over them. Boards
// are sorted before they serve as map keys, so that the same numbers met in another order are
// worked out once.
struct Merge {
    std::vector<std::int16_t> board;  // the numbers after it
    std::int16_t result;
};

// Every merge the board offers first, as the board after it.
std::vector<Merge> mergesOf(const std::vector<std::int16_t>& numbers, const Settings& settings)
{
    std::vector<Merge> merges;
    // Both orders of a pair are tried, since a − b and b − a differ: five numbers give 5 × 4 = 20
    // ordered pairs, each with as many merges as it has offered operations.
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
    // One number leaves nothing to merge, so it is compared directly. For larger boards a new
    // table is built on each call, which makes this the costly step for callers to spare.
    if (numbers.size() == 1)
        return numbers.front() == answer;
    return ReachTable(numbers, settings).reaches(answer);
}

// Walks depth first, carrying the largest result made so far. The caller must have checked that
// the answer is in reach of the first board; the walk checks the boards after it. The settings are
// held by reference and must outlive the counter.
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
            // Needs no comparison with the answer: a board gets here only after passing inReach,
            // and a lone number passes only by being the answer.
            ++ways_;
            // The minimum over ways of each way's maximum: ways whose largest results are 40 and
            // 12 give 12. The numbers dealt do not count, only those made.
            smallestLargest_ = std::min(smallestLargest_, largest);
            return;
        }
        for (const Merge& merge : mergesOf(numbers, settings_)) {
            if (ways_ >= cap_) {
                // Set when merges are left unwalked at the cap; it does not promise that another
                // way exists among them.
                capped_ = true;
                return;
            }
            if (inReach(merge.board, answer_, settings_))
                count(merge.board, std::max(largest, std::abs(static_cast<int>(merge.result))));
        }
    }

    int ways() const { return ways_; }
    bool capped() const { return capped_; }
    // With no way counted the field still holds the int maximum, so 0 is given instead.
    int smallestLargest() const { return ways_ > 0 ? smallestLargest_ : 0; }

private:
    std::int16_t answer_;
    const Settings& settings_;
    int cap_;
    int ways_ = 0;
    bool capped_ = false;
    int smallestLargest_ = std::numeric_limits<int>::max();
};

// The chance from each board met, the board sorted: many orders of merges meet the same one.
class ChanceWalk {
public:
    ChanceWalk(std::int16_t answer, const Settings& settings) : answer_(answer), settings_(settings) {}

    double from(std::vector<std::int16_t> numbers)
    {
        if (numbers.size() == 1)
            return numbers.front() == answer_ ? 1.0 : 0.0;
        // Sorting leaves the chance unchanged, because mergesOf tries every pair in both orders.
        // The board is taken by value, so the caller's order is kept.
        std::sort(numbers.begin(), numbers.end());
        if (const auto known = chances_.find(numbers); known != chances_.end())
            return known->second;
        const std::vector<Merge> merges = mergesOf(numbers, settings_);
        double sum = 0.0;
        for (const Merge& merge : merges)
            sum += from(merge.board);
        // The plain average over merges: chances of 1, 0, 0.5 and 0 give 1.5 / 4 = 0.375. A board
        // with several numbers but no merge offered is a lost one, and the test also avoids
        // dividing by zero.
        const double chance = merges.empty() ? 0.0 : sum / static_cast<double>(merges.size());
        chances_.emplace(std::move(numbers), chance);
        return chance;
    }

private:
    std::int16_t answer_;
    const Settings& settings_;
    std::map<std::vector<std::int16_t>, double> chances_;
};

}  // namespace

double randomWinChance(const std::vector<std::int16_t>& numbers, std::int16_t answer, const Settings& settings)
{
    // A new walk per call, since the remembered chances hold for one answer and one set of
    // settings.
    return ChanceWalk(answer, settings).from(numbers);
}

FirstMerges countFirstMerges(const std::vector<std::int16_t>& numbers, std::int16_t answer, const Settings& settings)
{
    FirstMerges counted;
    // Many merges leave the same numbers (3 + 5 and 5 + 3, 2 × 4 and 8 − 0
    // on a board that holds them): each board after a merge is asked once.
    std::map<std::vector<std::int16_t>, bool> asked;
    for (Merge& merge : mergesOf(numbers, settings)) {
        ++counted.all;
        std::sort(merge.board.begin(), merge.board.end());
        // The false is a placeholder, replaced just below when the board is new.
        const auto [at, isNew] = asked.try_emplace(std::move(merge.board), false);
        if (isNew)
            at->second = inReach(at->first, answer, settings);
        // Counts merges, not boards: 3 + 5 and 5 + 3 share one reach test but add two here, in
        // step with the total.
        counted.keeping += at->second ? 1 : 0;
    }
    return counted;
}

Difficulty measureDifficulty(const std::vector<std::int16_t>& numbers, std::int16_t answer, const Settings& settings,
                             int wayCap)
{
    Difficulty difficulty;
    const FirstMerges first = countFirstMerges(numbers, answer, settings);
    difficulty.firstMerges = first.all;
    difficulty.keepingMerges = first.keeping;
    // Keeps the counter's precondition. A board out of reach still reports its first merges, with
    // the ways left at 0.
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
