// SPDX-License-Identifier: MIT
// The chain search: a running number merged with the numbers left, one by one.
#include "chain_search.h"

#include "operation_previews.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace zivoka {

bool ChainSearch::solve()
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

bool ChainSearch::extend(std::int16_t running, unsigned left)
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
bool ChainSearch::finishesBySums(std::int16_t running, unsigned left)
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
bool ChainSearch::orderSums(std::int16_t running, const std::vector<int>& rest, unsigned signs)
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

// Every way to merge the running number with one left, nearest the answer first.
std::vector<ChainSearch::Link> ChainSearch::links(std::int16_t running, unsigned left) const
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
bool ChainSearch::firstLeftOfValue(int j, unsigned left) const
{
    for (int k = 0; k < j; ++k)
        if ((left & (1u << k)) != 0 && board_.values[static_cast<std::size_t>(k)] == board_.values[static_cast<std::size_t>(j)])
            return false;
    return true;
}

}  // namespace zivoka
