// SPDX-License-Identifier: MIT
// Plays an example back through clicks.
#include "support/replay.h"

#include "engine/operation_previews.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

namespace zivoka::test {

namespace {

// Retraces the example's chain on a board of its own, kept in step with the game by calculation
// instead of by reading the program again. Each step finds the slot of the next number, works out
// the previews for the pair, clicks A, B and the operation, then books the result on this board.
// The first number not found or click refused ends the replay with the step named.
struct Board {
    std::vector<double> values;  // by slot
    std::set<int> alive;

    // The set runs in ascending order, so among equal numbers the lowest slot wins. Leaving out
    // except keeps the running result from being paired with itself when the next number has the
    // same value.
    std::optional<int> slotHolding(float number, int except) const
    {
        for (int slot : alive)
            if (slot != except && values[static_cast<std::size_t>(slot)] == number)
                return slot;
        return std::nullopt;
    }
};

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4. The
// rounded value must fit 16 bits, or the cast is undefined.
std::int16_t operand(double value)
{
    return static_cast<std::int16_t>(std::nearbyint(value));
}

std::optional<int> wrongOperation(const Previews& previews, int right)
{
    // An operation with an equal result would still lead to the right answer, as 2 + 2 and 2 * 2
    // do, so it is passed over.
    for (int k = 0; k < static_cast<int>(previews.size()); ++k)
        if (k != right && previews[static_cast<std::size_t>(k)].offered &&
            previews[static_cast<std::size_t>(k)].result != previews[static_cast<std::size_t>(right)].result)
            return k;
    return std::nullopt;
}

ReplayResult failed(std::string problem)
{
    return {ReplayOutcome::Failed, std::move(problem)};
}

}  // namespace

ReplayResult replayExample(const Program& program, const ReplayClicks& clicks, LastStep last)
{
    // The verdict starts a new example, so everything is copied first.
    const ExampleChain chain = program.chain;
    const Settings settings = program.settings;
    Board board;
    for (int slot = 0; slot < settings.numberCount; ++slot) {
        board.values.push_back(program.state.values[static_cast<std::size_t>(slot)]);
        board.alive.insert(slot);
    }
    // No slot is -1, so none is left out here. The chain must not be empty.
    std::optional<int> running = board.slotHolding(chain.front().number, -1);
    if (!running)
        return failed("the first number of the chain is not on the board");

    // Element 0 only supplies the starting number; its operation is never read.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        std::ostringstream where;
        where << "step " << i << " (" << infoOf(*chain[i].operation).name << "): ";
        const std::optional<int> next = board.slotHolding(chain[i].number, *running);
        if (!next)
            return failed(where.str() + "its number is not on the board");
        const double a = board.values[static_cast<std::size_t>(*running)];
        const double b = board.values[static_cast<std::size_t>(*next)];
        const Previews previews = previewOperations(operand(a), operand(b), settings);
        int k = indexOf(*chain[i].operation);
        if (last == LastStep::Wrong && i + 1 == chain.size()) {
            const auto wrong = wrongOperation(previews, k);
            // The earlier steps have already been clicked by now; only the last one stays
            // unplayed.
            if (!wrong)
                return {ReplayOutcome::NoWrongOperation, {}};
            k = *wrong;
        }
        if (!clicks.number(*running) || !clicks.number(*next))
            return failed(where.str() + "a number button could not be clicked");
        if (!clicks.operation(k))
            return failed(where.str() + "the operation button is not enabled");
        // The result goes to the lower slot and the higher one leaves play: slots 3 and 1 leave it
        // in 1. The game must place it likewise, or later clicks would miss.
        const int kept = std::min(*running, *next);
        board.values[static_cast<std::size_t>(kept)] = previews[static_cast<std::size_t>(k)].result;
        board.alive.erase(std::max(*running, *next));
        running = kept;
    }
    return {};
}

}  // namespace zivoka::test
