// SPDX-License-Identifier: MIT
// Which values each part of a board can be merged into: for every subset of
// the live numbers, the set of 16-bit values that merging all of them can end
// on, under exactly the rules the board offers. Neither which slot keeps a
// result nor the order of independent merges changes which values a set of
// numbers can make, so a board of ten numbers has 1,023 parts to know, and
// the answer is within reach exactly when some split of the whole board into
// two parts gives it. Complete where a search with a budget is not.
#pragma once

#include "core/settings.h"
#include "operations/operation_rules.h"
#include "solver_step.h"
#include "value_sets.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

namespace zivoka {

class ReachTable {
public:
    // At most ten numbers. With largestPart below their count only the parts
    // of at most that many numbers are known: a table that is quick to build
    // and finds most ways, but proves nothing.
    ReachTable(const std::vector<std::int16_t>& numbers, const Settings& settings, int largestPart = kMaxNumberCount);

    // Whether the table knows every part, the whole board included.
    bool complete() const { return largestPart_ >= size_; }

    // Whether merging all the numbers can end on the value; for a table
    // that is not complete, whether it can in a way the table knows.
    bool reaches(std::int16_t value) const { return wayTo(value).has_value(); }

    // One way to end on the value, merge by merge from the numbers, each
    // merge of two numbers on the board at its turn; none when the table
    // knows of none.
    std::optional<std::vector<SolverStep>> wayTo(std::int16_t value) const;

    // The values a part can end on (by the mask of its numbers' places), for the tests.
    std::vector<std::int16_t> valuesOf(unsigned part) const;

private:
    void build(unsigned part);
    void combine(unsigned part, unsigned x, unsigned y);
    // The merge of a value of x with a value of y that gives the value, if any.
    std::optional<SolverStep> findMerge(unsigned x, unsigned y, int value) const;
    bool known(unsigned part) const { return std::popcount(part) <= largestPart_; }
    void appendSteps(unsigned part, int value, std::vector<SolverStep>& steps) const;

    int size_ = 0;
    int largestPart_ = 0;
    unsigned whole_ = 0;
    // The rules of the operations the settings allow, in the table's order.
    std::vector<const OperationRules*> allowed_;
    ValueSets sets_;
};

}  // namespace zivoka
