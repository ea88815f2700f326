// SPDX-License-Identifier: MIT
// The solver: a depth-first search over the multisets of live numbers.
#include "solver.h"

#include "board.h"
#include "operation_previews.h"
#include "reach_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <unordered_set>
#include <utility>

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

// The way every example is built: a running number merged, again and
// again, with one of the numbers not yet used. Searching only such chains
// finds the usual solution at once; what it cannot find, the full search
// still may. A chain is the running number and the set of numbers left.
class ChainSearch {
public:
    ChainSearch(const Board& board, const Settings& settings, float answer, std::uint64_t budget)
        : board_(board), settings_(settings), answer_(answer), budget_(budget)
    {
    }

    bool solve()
    {
        const unsigned all = (1u << board_.size) - 1;
        for (int i = 0; i < board_.size; ++i) {
            if (!firstPlaceOfValue(board_, i, -1))
                continue;
            if (extend(board_.values[static_cast<std::size_t>(i)], all & ~(1u << i)))
                return true;
            if (nodes_ > budget_)
                return false;
        }
        return false;
    }

    const std::vector<SolverStep>& steps() const { return steps_; }
    std::uint64_t nodes() const { return nodes_; }

private:
    bool extend(std::int16_t running, unsigned left)
    {
        if (left == 0)
            return static_cast<float>(running) == answer_;
        if (++nodes_ > budget_)
            return false;
        const std::uint64_t key = static_cast<std::uint16_t>(running) | static_cast<std::uint64_t>(left) << 16;
        if (dead_.count(key) != 0)
            return false;
        if (finishesBySums(running, left))
            return true;
        for (const Link& link : links(running, left)) {
            steps_.push_back({link.a, link.b, link.operation, link.result});
            if (extend(link.result, left & ~(1u << link.j)))
                return true;
            steps_.pop_back();
            if (nodes_ > budget_)
                return false;
        }
        dead_.insert(key);
        return false;
    }

    // Most examples end in additions and subtractions: whether adding or
    // subtracting every number left, in some order the board offers, ends on
    // the answer. Each way of signing the numbers is one try.
    bool finishesBySums(std::int16_t running, unsigned left)
    {
        std::vector<int> rest;
        for (int j = 0; j < board_.size; ++j)
            if ((left & (1u << j)) != 0)
                rest.push_back(j);
        const int target = static_cast<int>(answer_);
        if (static_cast<float>(target) != answer_)
            return false;
        for (unsigned signs = 0; signs < (1u << rest.size()); ++signs) {
            int sum = running;
            for (std::size_t k = 0; k < rest.size(); ++k) {
                const int v = board_.values[static_cast<std::size_t>(rest[k])];
                sum += (signs >> k & 1u) != 0 ? -v : v;
            }
            if (sum == target && orderSums(running, rest, signs))
                return true;
        }
        return false;
    }

    // The signed numbers applied one by one, each step one the board offers.
    bool orderSums(std::int16_t running, const std::vector<int>& rest, unsigned signs)
    {
        const std::size_t mark = steps_.size();
        unsigned used = 0;
        for (std::size_t step = 0; step < rest.size(); ++step) {
            bool applied = false;
            for (std::size_t k = 0; k < rest.size() && !applied; ++k) {
                if ((used >> k & 1u) != 0)
                    continue;
                const std::int16_t v = board_.values[static_cast<std::size_t>(rest[k])];
                const Operation operation = (signs >> k & 1u) != 0 ? Operation::Subtract : Operation::Add;
                const Previews previews = previewOperations(running, v, settings_);
                const OperationPreview& p = previewOf(previews, operation);
                if (!p.offered)
                    continue;
                const auto result = static_cast<std::int16_t>(p.result);
                steps_.push_back({running, v, operation, result});
                running = result;
                used |= 1u << k;
                applied = true;
            }
            if (!applied) {
                steps_.resize(mark);
                return false;
            }
        }
        return true;
    }

    struct Link {
        int j;  // the number used
        std::int16_t a;
        std::int16_t b;
        Operation operation;
        std::int16_t result;
        int distance;
    };

    // Every way to merge the running number with one left, nearest the answer first.
    std::vector<Link> links(std::int16_t running, unsigned left) const
    {
        std::vector<Link> all;
        const int target = static_cast<int>(std::lround(answer_));
        for (int j = 0; j < board_.size; ++j) {
            if ((left & (1u << j)) == 0 || !firstLeftOfValue(j, left))
                continue;
            const std::int16_t v = board_.values[static_cast<std::size_t>(j)];
            // The running number may be picked first or second.
            for (const auto& [a, b] : {std::pair{running, v}, std::pair{v, running}})
                forEachOfferedMerge(a, b, settings_, [&, a = a, b = b](Operation operation, std::int16_t result) {
                    all.push_back({j, a, b, operation, result, std::abs(result - target)});
                });
        }
        std::stable_sort(all.begin(), all.end(), [](const Link& x, const Link& y) { return x.distance < y.distance; });
        return all;
    }

    // Of equal numbers left, only the first is tried.
    bool firstLeftOfValue(int j, unsigned left) const
    {
        for (int k = 0; k < j; ++k)
            if ((left & (1u << k)) != 0 && board_.values[static_cast<std::size_t>(k)] == board_.values[static_cast<std::size_t>(j)])
                return false;
        return true;
    }

    const Board& board_;
    Settings settings_;
    float answer_;
    std::uint64_t budget_;
    std::uint64_t nodes_ = 0;
    std::vector<SolverStep> steps_;
    std::unordered_set<std::uint64_t> dead_;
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
