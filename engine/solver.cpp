// SPDX-License-Identifier: MIT
// The solver: a depth-first search over the multisets of live numbers.
#include "solver.h"

#include "operation_previews.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <unordered_set>

namespace zivoka {

namespace {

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

struct BoardHash {
    std::size_t operator()(const Board& board) const
    {
        std::uint64_t h = static_cast<std::uint64_t>(board.size) * 0x9e3779b97f4a7c15ULL;
        for (int i = 0; i < board.size; ++i)
            h = (h ^ static_cast<std::uint16_t>(board.values[static_cast<std::size_t>(i)])) * 0x100000001b3ULL;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

// The board's numbers without those at i and j, with result added, sorted.
Board merged(const Board& board, int i, int j, std::int16_t result)
{
    Board next;
    for (int k = 0; k < board.size; ++k)
        if (k != i && k != j)
            next.values[static_cast<std::size_t>(next.size++)] = board.values[static_cast<std::size_t>(k)];
    next.values[static_cast<std::size_t>(next.size++)] = result;
    std::sort(next.values.begin(), next.values.begin() + next.size);
    return next;
}

// Equal numbers give the same merges: of each value only its first place is
// tried, leaving out the other pick's place.
bool firstPlaceOfValue(const Board& board, int k, int other)
{
    int before = k - 1;
    if (before == other)
        --before;
    return before < 0 || board.values[static_cast<std::size_t>(before)] != board.values[static_cast<std::size_t>(k)];
}

struct Candidate {
    int i;
    int j;
    Operation operation;
    std::int16_t result;
    int distance;  // how far the result lands from the answer: the likely paths first
};

class Search {
public:
    Search(const Settings& settings, float answer, std::uint64_t budget)
        : settings_(settings), answer_(answer), budget_(budget)
    {
    }

    // True: found, with the path in steps_. False: none, or the budget ran
    // out (exhausted_ says which).
    bool solve(const Board& board)
    {
        if (board.size == 1)
            return static_cast<float>(board.values[0]) == answer_;
        if (++nodes_ > budget_) {
            exhausted_ = true;
            return false;
        }
        if (dead_.count(board) != 0)
            return false;
        for (const Candidate& c : candidates(board)) {
            steps_.push_back({board.values[static_cast<std::size_t>(c.i)], board.values[static_cast<std::size_t>(c.j)],
                              c.operation, c.result});
            if (solve(merged(board, c.i, c.j, c.result)))
                return true;
            steps_.pop_back();
            if (exhausted_)
                return false;
        }
        // Only a board searched to the end is known to be dead.
        dead_.insert(board);
        return false;
    }

    const std::vector<SolverStep>& steps() const { return steps_; }
    bool exhausted() const { return exhausted_; }
    std::uint64_t nodes() const { return nodes_; }

private:
    // Every merge the board offers, each result once per pair of values.
    std::vector<Candidate> candidates(const Board& board) const
    {
        std::vector<Candidate> all;
        const int target = static_cast<int>(std::lround(answer_));
        for (int i = 0; i < board.size; ++i) {
            for (int j = 0; j < board.size; ++j) {
                if (i == j || !firstPlaceOfValue(board, i, j) || !firstPlaceOfValue(board, j, i))
                    continue;
                const std::int16_t a = board.values[static_cast<std::size_t>(i)];
                const std::int16_t b = board.values[static_cast<std::size_t>(j)];
                const Previews previews = previewOperations(a, b, settings_);
                for (const OperationInfo& info : kOperations) {
                    const OperationPreview& p = previewOf(previews, info.operation);
                    if (!p.offered)
                        continue;
                    const auto result = static_cast<std::int16_t>(p.result);
                    all.push_back({i, j, info.operation, result, std::abs(result - target)});
                }
            }
        }
        std::stable_sort(all.begin(), all.end(),
                         [](const Candidate& x, const Candidate& y) { return x.distance < y.distance; });
        return all;
    }

    Settings settings_;
    float answer_;
    std::uint64_t budget_;
    std::uint64_t nodes_ = 0;
    bool exhausted_ = false;
    std::vector<SolverStep> steps_;
    std::unordered_set<Board, BoardHash> dead_;
};

// A board number as the operand the board would take: the nearest whole number.
std::int16_t operandOf(float value)
{
    return static_cast<std::int16_t>(std::clamp(std::nearbyint(static_cast<double>(value)), -32768.0, 32767.0));
}

}  // namespace

SolverResult solve(const std::vector<float>& numbers, const Settings& settings, float answer, std::uint64_t budget)
{
    SolverResult result;
    if (numbers.empty() || numbers.size() > static_cast<std::size_t>(kMaxNumberCount))
        return result;
    Board board;
    for (float n : numbers)
        board.values[static_cast<std::size_t>(board.size++)] = operandOf(n);
    std::sort(board.values.begin(), board.values.begin() + board.size);
    // One number is judged as it stands, in single precision.
    if (board.size == 1) {
        result.verdict = numbers.front() == answer ? SolverResult::Verdict::Found : SolverResult::Verdict::Impossible;
        return result;
    }
    Search search(settings, answer, budget);
    const bool found = search.solve(board);
    result.nodes = search.nodes();
    if (found) {
        result.verdict = SolverResult::Verdict::Found;
        result.steps = search.steps();
    } else {
        result.verdict = search.exhausted() ? SolverResult::Verdict::Unknown : SolverResult::Verdict::Impossible;
    }
    return result;
}

}  // namespace zivoka
