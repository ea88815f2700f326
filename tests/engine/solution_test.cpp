// SPDX-License-Identifier: MIT
// The solution on request, in words.
#include "engine/solution.h"

#include "app/event_router.h"
#include "core/memory_surface.h"
#include "engine/example_generator.h"
#include "engine/number_picking.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

namespace zivoka {
namespace {

using test::rFor;
using test::rForNumber;
using test::rForOp;

// Feeds the generator a scripted run of random draws so that it builds a known example, then
// compares the chain told in words with the expected text. One test reads the text straight from
// the chain; the other requests it, redraws, and checks the message and that the board is
// untouched.
class Solution : public ::testing::Test {
protected:
    void build(const Settings& settings, std::vector<float> script)
    {
        script.insert(script.end(), 20, 0.0f);  // a shuffle that moves nothing
        random->append(script);
        program.settings = settings;
        newExample(program);
        // The script must be used up exactly. Leftover draws would shift into the next build, as
        // the cases share one source.
        ASSERT_EQ(random->left(), 0u);
    }

    MemorySurface surface;
    // Program owns the source through its unique_ptr; this pointer only lets the tests add draws.
    // It must be declared before program, which is initialized from it, and router comes after the
    // two objects it is given.
    test::ScriptedRandom* random = new test::ScriptedRandom;
    Program program{std::unique_ptr<RandomSource>(random)};
    EventRouter router{program, surface};
};

TEST_F(Solution, TellsTheChainInTheGamesOwnTerms)
{
    // Draws come as first number, second number, operation, then a number and an operation per
    // further step. Only a negative second operand gets brackets: -4 opens its line bare. In the
    // power case the drawn 40 does not appear; the extra draw after the operation sets the
    // exponent 3.
    const struct {
        Settings settings;
        std::vector<float> script;
        const char* text;
    } cases[] = {
        {{3, 1, 0, 1},
         {rForNumber(5, 50), rForNumber(7, 50), rForOp(Operation::Multiply), rForNumber(-4, 50), rForOp(Operation::Add)},
         "5 × 7 = 35\n35 + (-4) = 31"},
        {{3, 1, 0, 1},
         {rForNumber(8, 50), rForNumber(-2, 50), rForOp(Operation::Divide), rForNumber(3, 50), rForOp(Operation::Subtract)},
         "8 ÷ (-2) = -4\n-4 − 3 = -7"},
        {{3, 0, 1, 1},
         {rForNumber(16, 50), rForNumber(2, 50), rForOp(Operation::Root), rForNumber(40, 50), rForOp(Operation::Power), rFor(2, 5)},
         "корень степени 2 из 16 = 4\n4 в степени 3 = 64"},
    };
    for (const auto& c : cases) {
        build(c.settings, c.script);
        EXPECT_EQ(solutionText(program.chain), c.text);
    }
}

TEST_F(Solution, IsShownOnRequestAndChangesNothing)
{
    showSolution(program);
    router.redraw();
    EXPECT_TRUE(surface.messages().empty()) << "nothing before the first example";

    build({3, 1, 0, 1}, {rForNumber(5, 50), rForNumber(7, 50), rForOp(Operation::Multiply), rForNumber(-4, 50), rForOp(Operation::Add)});
    // Leaves a pick half done, so that the checks below can show the message does not cancel it.
    pickNumber(program, 1);
    const GameState before = program.state;
    showSolution(program);
    router.redraw();
    ASSERT_EQ(surface.messages().size(), 1u);
    EXPECT_EQ(surface.messages()[0].title, "Решение");
    EXPECT_EQ(surface.messages()[0].text, "5 × 7 = 35\n35 + (-4) = 31");
    EXPECT_EQ(surface.messages()[0].style, kStyleInformation);
    EXPECT_EQ(program.state.values, before.values);
    EXPECT_EQ(program.state.pickState, before.pickState);
    // The mark on the drawn button must survive the redraw as well as the state.
    EXPECT_EQ(surface.caption(Control::SlotButton, 1), "A");
}

}  // namespace
}  // namespace zivoka
