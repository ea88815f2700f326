// SPDX-License-Identifier: MIT
// The solver: a depth-first search over the multisets of live numbers.
#include "solver.h"

#include "board.h"
#include "chain_search.h"
#include "reach_table.h"
#include "solver_board.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <unordered_set>
#include <utility>

namespace zivoka {

namespace {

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
                forEachOfferedMerge(board.values[static_cast<std::size_t>(i)], board.values[static_cast<std::size_t>(j)],
                                    settings_, [&](Operation operation, std::int16_t result) {
                                        all.push_back({i, j, operation, result, std::abs(result - target)});
                                    });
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
    // No 16-bit number equals an answer that is not one.
    const float whole = std::nearbyint(answer);
    if (whole != answer || whole < -32768.0f || whole > 32767.0f)
        return result;
    if (board.size <= kSmallBoardNumbers)
        budget = std::min(budget, kSmallBoardBudget);
    // Chains first, with part of the budget: they hold the usual solution.
    ChainSearch chains(board, settings, answer, budget / 4);
    if (chains.solve()) {
        result.verdict = SolverResult::Verdict::Found;
        result.steps = chains.steps();
        result.nodes = chains.nodes();
        return result;
    }
    Search search(settings, answer, budget - std::min(budget, chains.nodes()));
    const bool found = search.solve(board);
    result.nodes = chains.nodes() + search.nodes();
    if (found || !search.exhausted()) {
        result.verdict = found ? SolverResult::Verdict::Found : SolverResult::Verdict::Impossible;
        result.steps = search.steps();
        return result;
    }
    // First the parts of up to half the board, which are quick to know and
    // hold a way for nearly every board that has many; then every part.
    const std::vector<std::int16_t> values(board.values.begin(), board.values.begin() + board.size);
    const auto target = static_cast<std::int16_t>(whole);
    result.byTable = true;
    auto way = ReachTable(values, settings, (board.size + 1) / 2).wayTo(target);
    if (!way)
        way = ReachTable(values, settings).wayTo(target);
    if (way) {
        result.verdict = SolverResult::Verdict::Found;
        result.steps = std::move(*way);
    }
    return result;
}

}  // namespace zivoka
