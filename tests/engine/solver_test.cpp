// SPDX-License-Identifier: MIT
// The solver against a plain brute force on small boards, its paths played
// through the board's own clicks, and generated examples always solved.
#include "engine/solver.h"

#include "core/texts.h"
#include "engine/hint.h"
#include "engine/operation_previews.h"
#include "support/board_fixture.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <random>

namespace zivoka {
namespace {

using Verdict = SolverResult::Verdict;

// Every ordered pair, every offered operation, no memory of boards seen.
bool bruteForce(std::vector<std::int16_t> numbers, const Settings& settings, float answer)
{
    if (numbers.size() == 1)
        return static_cast<float>(numbers[0]) == answer;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        for (std::size_t j = 0; j < numbers.size(); ++j) {
            if (i == j)
                continue;
            const Previews previews = previewOperations(numbers[i], numbers[j], settings);
            for (const OperationPreview& p : previews) {
                if (!p.offered)
                    continue;
                std::vector<std::int16_t> next;
                for (std::size_t k = 0; k < numbers.size(); ++k)
                    if (k != i && k != j)
                        next.push_back(numbers[k]);
                next.push_back(static_cast<std::int16_t>(p.result));
                if (bruteForce(next, settings, answer))
                    return true;
            }
        }
    return false;
}

class Solver : public test::BoardFixture {
protected:
    // Plays the solver's steps through clicks on the laid board; the verdict's title.
    std::string play(const SolverResult& result)
    {
        for (const SolverStep& step : result.steps) {
            const int a = slotHolding(step.a, -1);
            const int b = slotHolding(step.b, a);
            if (a < 0 || b < 0 || !pick(a) || !pick(b) || !apply(step.operation))
                return "a step could not be clicked";
        }
        return surface.messages().empty() ? "no verdict" : surface.messages().back().title;
    }

    int slotHolding(std::int16_t value, int except) const
    {
        for (int slot = 0; slot < program.settings.numberCount; ++slot)
            if (slot != except && program.progress.liveSlots[static_cast<std::size_t>(slot)] &&
                program.state.values[static_cast<std::size_t>(slot) + 1] == value)
                return slot;
        return -1;
    }
};

TEST_F(Solver, AgreesWithABruteForceAndItsPathsWin)
{
    std::mt19937 random(static_cast<unsigned>(seed));
    int found = 0;
    int impossible = 0;
    for (int count = 3; count <= 5; ++count)
        for (std::uint8_t mulDiv = 0; mulDiv <= 1; ++mulDiv)
            for (std::uint8_t rootPow = 0; rootPow <= 1; ++rootPow)
                for (int board = 0; board < (count == 5 ? 3 : 25); ++board) {
                    std::vector<float> numbers;
                    for (int n = 0; n < count; ++n)
                        numbers.push_back(static_cast<float>(static_cast<int>(random() % 21) - 10));
                    const float answer = static_cast<float>(static_cast<int>(random() % 61) - 30);
                    const Settings settings{static_cast<std::uint8_t>(count), mulDiv, rootPow, 0};
                    SCOPED_TRACE(testing::Message() << "ZIVOKA_TEST_SEED=" << seed << ", settings "
                                                    << testing::PrintToString(settings) << ", board "
                                                    << testing::PrintToString(numbers) << " -> " << answer);
                    const SolverResult result = solve(numbers, settings, answer);
                    std::vector<std::int16_t> whole(numbers.begin(), numbers.end());
                    const bool reachable = bruteForce(whole, settings, answer);
                    ASSERT_NE(result.verdict, Verdict::Unknown);
                    ASSERT_EQ(result.verdict == Verdict::Found, reachable);
                    if (!reachable) {
                        ++impossible;
                        continue;
                    }
                    ++found;
                    lay(numbers, answer, mulDiv, rootPow);
                    surface.clearMessages();
                    ASSERT_EQ(play(result), texts::kVictoryTitle);
                }
    EXPECT_GT(found, 20);
    EXPECT_GT(impossible, 20) << "both verdicts were tried";
}

TEST_F(Solver, EveryGeneratedExampleIsSolvedFromEveryStageOfItsChain)
{
    for (std::uint8_t count = 3; count <= 10; ++count)
        for (std::uint8_t flags = 0; flags < 4; ++flags)
            for (std::uint8_t range = 0; range < 3; ++range) {
                program.settings = {count, static_cast<std::uint8_t>(flags & 1), static_cast<std::uint8_t>(flags >> 1), range};
                for (int example = 0; example < 4; ++example) {
                    newExample(program);
                    surface.clearMessages();
                    SCOPED_TRACE(testing::Message() << "ZIVOKA_TEST_SEED=" << seed << ", settings "
                                                    << testing::PrintToString(program.settings) << ", example " << example);
                    // From the board as dealt, and after following the chain for a while.
                    const int followed = example % 3;
                    for (int step = 0; step < followed && step + 2 < count; ++step) {
                        const SolverResult chain = solveBoard(program);
                        ASSERT_EQ(chain.verdict, Verdict::Found);
                        const SolverStep& next = chain.steps.front();
                        ASSERT_TRUE(pick(slotHolding(next.a, -1)) && pick(slotHolding(next.b, slotHolding(next.a, -1))) &&
                                    apply(next.operation));
                    }
                    const SolverResult result = solveBoard(program);
                    ASSERT_EQ(result.verdict, Verdict::Found) << "nodes " << result.nodes;
                    ASSERT_EQ(play(result), texts::kVictoryTitle);
                }
            }
}

TEST(SolverBudget, AnExhaustedBudgetSaysItDoesNotKnowNeverImpossible)
{
    // Ten numbers with only addition and subtraction and an answer of the wrong parity: no way,
    // but proving it takes far more than a budget of 50 boards.
    const std::vector<float> numbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const SolverResult small = solve(numbers, Settings{10, 0, 0, 0}, 0.0f, 50);
    EXPECT_EQ(small.verdict, Verdict::Unknown);
    EXPECT_TRUE(small.steps.empty());
    const SolverResult found = solve(numbers, Settings{10, 0, 0, 0}, 1.0f);
    EXPECT_EQ(found.verdict, Verdict::Found);
}

TEST(HintText, SaysTheNextStepOrThatTheAnswerIsOutOfReach)
{
    SolverResult found{Verdict::Found, {{-4, 17, Operation::Add, 13}}, 1};
    EXPECT_EQ(hintText(found), "Сложите -4 и 17: получится 13.");
    found.steps = {{10, 3, Operation::Subtract, 7}};
    EXPECT_EQ(hintText(found), "Вычтите 3 из 10: получится 7.");
    found.steps = {{16, 2, Operation::Root, 4}};
    EXPECT_EQ(hintText(found), "Извлеките из 16 корень степени 2: получится 4.");
    EXPECT_EQ(hintText({Verdict::Impossible, {}, 9}), texts::kHintImpossible);
    EXPECT_EQ(hintText({Verdict::Unknown, {}, 9}), texts::kHintUnknown);
}

TEST_F(Solver, AfterAMergeOffTheChainTheSearchTakesOver)
{
    lay({7, 2, 8, 3}, 10, 1, 0);
    program.chain = {{8, std::nullopt, 8}, {2, Operation::Subtract, 6}, {7, Operation::Add, 13}, {3, Operation::Subtract, 10}};
    EXPECT_TRUE(chainFromHere(program));
    pick(2);
    pick(3);
    apply(Operation::Multiply);  // 8 × 3 = 24: no stage of the chain holds 24, but 24 − 7 × 2 = 10
    EXPECT_FALSE(chainFromHere(program));
    const SolverResult result = solveBoard(program);
    ASSERT_EQ(result.verdict, Verdict::Found);
    surface.clearMessages();
    EXPECT_EQ(play(result), texts::kVictoryTitle);
}

TEST_F(Solver, AHintChangesNothingOnTheBoard)
{
    lay({7, 2, 8, 3}, 20);
    pick(1);
    const auto before = surface.controlLines();
    const GameState state = program.state;
    surface.clearMessages();
    showHint(program);
    ASSERT_EQ(surface.messages().size(), 1u);
    EXPECT_EQ(surface.messages()[0].title, texts::kHintTitle);
    EXPECT_EQ(surface.controlLines(), before);
    EXPECT_EQ(program.state.values, state.values);
    EXPECT_EQ(program.state.pickState, state.pickState);
}

}  // namespace
}  // namespace zivoka
