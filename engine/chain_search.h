// SPDX-License-Identifier: MIT
// The solver's first search: only the chains that every example is built as.
#pragma once

#include "solver_board.h"
#include "solver_step.h"

#include "core/operation.h"
#include "core/settings.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace zivoka {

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

    bool solve();

    const std::vector<SolverStep>& steps() const { return steps_; }
    std::uint64_t nodes() const { return nodes_; }

private:
    struct Link {
        int j;  // the number used
        std::int16_t a;
        std::int16_t b;
        Operation operation;
        std::int16_t result;
        int distance;
    };

    bool extend(std::int16_t running, unsigned left);
    bool finishesBySums(std::int16_t running, unsigned left);
    bool orderSums(std::int16_t running, const std::vector<int>& rest, unsigned signs);
    std::vector<Link> links(std::int16_t running, unsigned left) const;
    bool firstLeftOfValue(int j, unsigned left) const;

    const Board& board_;
    Settings settings_;
    float answer_;
    std::uint64_t budget_;
    std::uint64_t nodes_ = 0;
    std::vector<SolverStep> steps_;
    std::unordered_set<std::uint64_t> dead_;
};

}  // namespace zivoka
