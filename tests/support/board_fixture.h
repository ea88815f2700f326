// SPDX-License-Identifier: MIT
// A program on the in-memory surface with a board laid out by the test, and
// clicks that, like a player's, reach only shown and enabled buttons. The
// procedures are called directly; the surface shows the view after each.
#pragma once

#include "app/event_router.h"
#include "core/memory_surface.h"
#include "core/number_text.h"
#include "core/program.h"
#include "engine/apply_operation.h"
#include "engine/example_generator.h"
#include "engine/move_history.h"
#include "engine/number_picking.h"
#include "support/seeded_random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zivoka::test {

// What the operation rows show with nothing to preview: every button off, every preview empty.
inline std::string noOperationEnabled()
{
    return std::string(kOperationCount, '0');
}
inline std::string noPreviews()
{
    return std::string(kOperationCount - 1, '|');
}

class BoardFixture : public ::testing::Test {
protected:
    // A fresh example, then its numbers and answer replaced by the test's.
    void lay(const std::vector<float>& numbers, float answer, std::uint8_t mulDiv = 1, std::uint8_t rootPow = 1)
    {
        program.settings = {static_cast<std::uint8_t>(numbers.size()), mulDiv, rootPow, 2};
        newExample(program);
        for (std::size_t i = 0; i < numbers.size(); ++i)
            program.state.values[i] = numbers[i];
        program.state.answer = answer;
        redraw();
    }

    // The view of the state as it is, on the surface; the answers to its
    // questions come back through the router.
    void redraw() { router.redraw(); }

    bool pick(int slot)
    {
        if (!surface.reachable(Control::SlotButton, slot))
            return false;
        pickNumber(program, slot);
        redraw();
        return true;
    }

    bool apply(int k)
    {
        if (!surface.reachable(Control::OperationButton, k))
            return false;
        applyOperation(program, k);
        redraw();
        return true;
    }
    bool apply(Operation operation) { return apply(indexOf(operation)); }

    bool undo() { return drawn(undoMove(program)); }
    bool redo() { return drawn(redoMove(program)); }

    // The procedure's result, once the view of what it did is shown.
    template <class Result>
    Result drawn(Result result)
    {
        redraw();
        return result;
    }

    // The marks of the board's slots, hidden ones included: "A>B>".
    std::string marks() const
    {
        std::string all;
        for (int slot = 0; slot < program.settings.numberCount; ++slot)
            all += surface.caption(Control::SlotButton, slot);
        return all;
    }

    std::string previews() const
    {
        std::string all;
        for (int k = 0; k < kOperationCount; ++k)
            all += (k ? "|" : "") + surface.caption(Control::Preview, k);
        return all;
    }

    std::string enabledOperations() const
    {
        std::string all;
        for (int k = 0; k < kOperationCount; ++k)
            all += surface.enabled(Control::OperationButton, k) ? '1' : '0';
        return all;
    }

    // Property tests print it with their failures; ZIVOKA_TEST_SEED runs one again.
    std::uint64_t seed = testSeed(20261222);
    MemorySurface surface;
    Program program{std::make_unique<SeededRandom>(seed)};
    EventRouter router{program, surface};
};

}  // namespace zivoka::test
