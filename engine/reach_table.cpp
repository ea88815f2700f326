// SPDX-License-Identifier: MIT
// The reach table: each part's values as a bit set over the 16-bit range,
// built from the parts beneath it, the two sides of every split combined by
// each operation's own rule, in the way that costs least for that operation.
#include "reach_table.h"

#include "operations/operation_table.h"

#include <algorithm>
#include <bit>

namespace zivoka {

namespace {

// The lowest place of a part's mask, and the parts of a split that hold it:
// each unordered split of a part is met once.
unsigned lowestPlace(unsigned part)
{
    return part & (~part + 1);
}

std::vector<const OperationRules*> allowedRules(const Settings& settings)
{
    std::vector<const OperationRules*> allowed;
    for (const OperationRules& rules : kOperationRules)
        if (operationAllowed(settings, rules.operation))
            allowed.push_back(&rules);
    return allowed;
}

}  // namespace

ReachTable::ReachTable(const std::vector<std::int16_t>& numbers, const Settings& settings, int largestPart)
    : size_(static_cast<int>(std::min<std::size_t>(numbers.size(), kMaxNumberCount))),
      largestPart_(std::max(largestPart, 1)),
      whole_((1u << size_) - 1),
      allowed_(allowedRules(settings)),
      sets_(whole_ + 1)
{
    for (int i = 0; i < size_; ++i) {
        sets_.set(1u << i, numbers[static_cast<std::size_t>(i)]);
        sets_.finish(1u << i);
    }
    // Every part is built after all of its own parts: they are smaller masks.
    for (unsigned part = 1; part <= whole_; ++part)
        if (std::popcount(part) > 1 && known(part)) {
            build(part);
            sets_.finish(part);
        }
}

void ReachTable::build(unsigned part)
{
    const unsigned low = lowestPlace(part);
    for (unsigned x = (part - 1) & part; x != 0; x = (x - 1) & part) {
        if ((x & low) == 0)
            continue;
        // A part that holds every value has nothing left to gain.
        if (sets_.holdsAll(part, ValueSets::kMin, ValueSets::kMax))
            break;
        combine(part, x, part ^ x);
    }
}

void ReachTable::combine(unsigned part, unsigned x, unsigned y)
{
    for (const OperationRules* rules : allowed_) {
        rules->reach(sets_, part, x, y);
        if (rules->operands == Operands::Ordered)
            rules->reach(sets_, part, y, x);
    }
}

std::vector<std::int16_t> ReachTable::valuesOf(unsigned part) const
{
    std::vector<std::int16_t> values;
    sets_.forEachIn(part, ValueSets::kMin, ValueSets::kMax, [&](int v) { values.push_back(static_cast<std::int16_t>(v)); });
    return values;
}

// ---------------------------------------------------------------------------
// The way to a value: a split and a merge that give it, then the same for
// each side, the merges within the sides first.

// A merge of a value of x, picked first, with a value of y that gives the
// value, found from whichever side holds fewer values.
std::optional<SolverStep> ReachTable::findMerge(unsigned x, unsigned y, int value) const
{
    const bool fromFirst = sets_.facts(x).count <= sets_.facts(y).count;
    std::optional<SolverStep> step;
    const auto merges = [&](int given) {
        for (const OperationRules* rules : allowed_) {
            const std::optional<int> other =
                fromFirst ? rules->secondOperand(sets_, y, given, value) : rules->firstOperand(sets_, x, given, value);
            if (other) {
                const int a = fromFirst ? given : *other;
                const int b = fromFirst ? *other : given;
                step = SolverStep{static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), rules->operation,
                                  static_cast<std::int16_t>(value)};
                return true;
            }
        }
        return false;
    };
    sets_.firstIn(fromFirst ? x : y, ValueSets::kMin, ValueSets::kMax, merges);
    return step;
}

void ReachTable::appendSteps(unsigned part, int value, std::vector<SolverStep>& steps) const
{
    if (std::popcount(part) == 1)
        return;
    for (unsigned x = (part - 1) & part; x != 0; x = (x - 1) & part) {
        const unsigned y = part ^ x;
        if (!known(x) || !known(y))
            continue;
        if (const std::optional<SolverStep> step = findMerge(x, y, value)) {
            appendSteps(x, step->a, steps);
            appendSteps(y, step->b, steps);
            steps.push_back(*step);
            return;
        }
    }
}

std::optional<std::vector<SolverStep>> ReachTable::wayTo(std::int16_t value) const
{
    if (size_ == 0 || (complete() && !sets_.has(whole_, value)))
        return std::nullopt;
    std::vector<SolverStep> steps;
    appendSteps(whole_, value, steps);
    if (size_ > 1 && steps.empty())
        return std::nullopt;
    if (size_ == 1 && !sets_.has(whole_, value))
        return std::nullopt;
    return steps;
}

}  // namespace zivoka
