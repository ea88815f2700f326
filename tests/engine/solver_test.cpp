// SPDX-License-Identifier: MIT
// The solver against a plain brute force on small boards, its paths played
// through the board's own clicks, and generated examples always solved.
#include "engine/solver.h"

#include "core/texts.h"
#include "engine/hint.h"
#include "engine/operation_previews.h"
#include "engine/reach_table.h"
#include "support/board_fixture.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace zivoka {
namespace {

using Verdict = SolverResult::Verdict;

// Each board one merge of the numbers gives: every ordered pair, every
// offered operation, no memory of boards seen. Stops where visit says so.
template <class Visit>
bool anyMerge(const std::vector<std::int16_t>& numbers, const Settings& settings, Visit visit)
{
    for (std::size_t i = 0; i < numbers.size(); ++i)
        for (std::size_t j = 0; j < numbers.size(); ++j) {
            if (i == j)
                continue;
            for (const OperationPreview& p : previewOperations(numbers[i], numbers[j], settings)) {
                if (!p.offered)
                    continue;
                std::vector<std::int16_t> next;
                for (std::size_t k = 0; k < numbers.size(); ++k)
                    if (k != i && k != j)
                        next.push_back(numbers[k]);
                next.push_back(static_cast<std::int16_t>(p.result));
                if (visit(next))
                    return true;
            }
        }
    return false;
}

bool bruteForce(const std::vector<std::int16_t>& numbers, const Settings& settings, float answer)
{
    if (numbers.size() == 1)
        return static_cast<float>(numbers[0]) == answer;
    return anyMerge(numbers, settings, [&](const std::vector<std::int16_t>& next) { return bruteForce(next, settings, answer); });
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
                program.state.values[static_cast<std::size_t>(slot)] == value)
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
                    redraw();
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

TEST_F(Solver, AnExhaustedBudgetLeavesTheVerdictToTheReachTable)
{
    // Ten numbers with only addition and subtraction and an answer of the wrong parity: no way,
    // but proving it takes far more than a budget of 50 boards.
    const std::vector<float> numbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const SolverResult none = solve(numbers, Settings{10, 0, 0, 0}, 0.0f, 50);
    EXPECT_EQ(none.verdict, Verdict::Impossible);
    EXPECT_TRUE(none.byTable);
    EXPECT_TRUE(none.steps.empty());
    // The largest answer there is: every number added, in some order.
    const SolverResult found = solve(numbers, Settings{10, 0, 0, 0}, 55.0f, 50);
    ASSERT_EQ(found.verdict, Verdict::Found);
    lay(numbers, 55.0f, 0, 0);
    surface.clearMessages();
    EXPECT_EQ(play(found), texts::kVictoryTitle);
}

// Boards whose verdict is known by hand or by an exhaustive search, with a
// budget too small for the search alone: the table decides each.
TEST_F(Solver, KnownBoardsGetTheirVerdicts)
{
    const struct {
        std::vector<float> numbers;
        float answer;
        std::uint8_t mulDiv;
        std::uint8_t rootPow;
        bool reachable;
    } cases[] = {
        // No signed sum reaches these: the players' own examples of "не знаю".
        {{2, -2, -7, 8, -3, 7, 9, 5}, 31, 0, 0, false},
        {{0, 3, 10, -6, 3, 10, 4, -2}, 36, 0, 0, false},
        {{7, -1, -37, -67, 35, 1, -6, 41, 45}, 98, 0, 0, false},
        // At least one number keeps its sign: the first operand of the first merge.
        {{-1, -2, -3}, 6, 0, 0, false},
        {{-1, -2, -3}, 4, 0, 0, true},
        // A product past the limit is not offered: 101 × 100 is out, 101 × 99 = 9999 in.
        {{101, 100}, 10100, 1, 0, false},
        {{101, 99}, 9999, 1, 0, true},
        // Past sixteen bits: 20000 + 20000 is never a number on the board.
        {{20000, 20000, 1}, 40001, 0, 0, false},
        {{-32768, -1, 5}, 32767, 0, 0, false},  // -1 - (-32768) is 32767, and then the 5 is left
        // Powers: exponents 1 to 5 only, but any for a base of 1 or -1.
        {{2, 6}, 64, 0, 1, false},
        {{2, 5}, 32, 0, 1, true},
        {{-1, 100, 1}, -1, 1, 1, true},
        // Roots the board gives whole.
        {{81, 4}, 3, 0, 1, true},
        {{80, 4}, 3, 0, 1, false},
        {{0, 30000, 1}, 0, 0, 1, true},
        // Ten zeros make nothing but zero, whatever the operations.
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 5, 1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << testing::PrintToString(c.numbers) << " -> " << c.answer);
        const Settings settings{static_cast<std::uint8_t>(c.numbers.size()), c.mulDiv, c.rootPow, 2};
        const SolverResult result = solve(c.numbers, settings, c.answer, 10);
        ASSERT_EQ(result.verdict == Verdict::Found, c.reachable);
        if (c.numbers.size() <= 6) {
            std::vector<std::int16_t> whole(c.numbers.begin(), c.numbers.end());
            EXPECT_EQ(bruteForce(whole, settings, c.answer), c.reachable) << "the case itself is wrong";
        }
        if (!c.reachable)
            continue;
        lay(c.numbers, c.answer, c.mulDiv, c.rootPow);
        surface.clearMessages();
        EXPECT_EQ(play(result), texts::kVictoryTitle);
    }
}

bool take(std::multiset<std::int16_t>& numbers, std::int16_t value)
{
    const auto at = numbers.find(value);
    if (at == numbers.end())
        return false;
    numbers.erase(at);
    return true;
}

// Every final value a board can make, by a plain brute force.
void allFinals(const std::vector<std::int16_t>& numbers, const Settings& settings, std::set<std::int16_t>& finals)
{
    if (numbers.size() == 1) {
        finals.insert(numbers[0]);
        return;
    }
    anyMerge(numbers, settings, [&](const std::vector<std::int16_t>& next) {
        allFinals(next, settings, finals);
        return false;
    });
}

TEST(ReachTable, HoldsExactlyTheValuesABruteForceFinds)
{
    const std::uint64_t seed = test::testSeed(20261222);
    std::mt19937 random(static_cast<unsigned>(seed));
    // The values where the rules have their edges, besides small ones.
    const std::int16_t edges[] = {0, 1, -1, 2, -2, 5, 16, 100, -100, 101, 181, 10000, -10000, 10001, 32767, -32768, 27, 125};
    for (int board = 0; board < 160; ++board) {
        const int count = 2 + board % 3;
        std::vector<std::int16_t> numbers;
        for (int n = 0; n < count; ++n)
            numbers.push_back(random() % 3 == 0 ? edges[random() % std::size(edges)]
                                                : static_cast<std::int16_t>(static_cast<int>(random() % 41) - 20));
        const Settings settings{static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(board / 3 % 2),
                                static_cast<std::uint8_t>(board / 6 % 2), 0};
        SCOPED_TRACE(testing::Message() << "ZIVOKA_TEST_SEED=" << seed << ", settings "
                                        << testing::PrintToString(settings) << ", board "
                                        << testing::PrintToString(numbers));
        std::set<std::int16_t> expected;
        allFinals(numbers, settings, expected);
        const ReachTable table(numbers, settings);
        const std::vector<std::int16_t> values = table.valuesOf((1u << count) - 1);
        ASSERT_EQ(std::set<std::int16_t>(values.begin(), values.end()), expected);
        // Each value's way, merged by the rules, ends on it.
        for (std::int16_t value : {*expected.begin(), *expected.rbegin()}) {
            const std::vector<SolverStep> steps = table.wayTo(value).value();
            ASSERT_EQ(steps.size(), static_cast<std::size_t>(count - 1));
            EXPECT_EQ(steps.back().result, value);
            std::multiset<std::int16_t> left(numbers.begin(), numbers.end());
            for (const SolverStep& step : steps) {
                ASSERT_TRUE(take(left, step.a) && take(left, step.b)) << "a merge of numbers that are not on the board";
                const OperationPreview p = previewOf(previewOperations(step.a, step.b, settings), step.operation);
                ASSERT_TRUE(p.offered);
                ASSERT_EQ(p.result, step.result);
                left.insert(step.result);
            }
        }
    }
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

// The hint's texts for every merge of two numbers on the board that keeps
// the answer within reach, found by the brute force.
std::set<std::string> goodHints(const std::vector<float>& board, const Settings& settings, float answer)
{
    std::set<std::string> texts;
    for (std::size_t i = 0; i < board.size(); ++i)
        for (std::size_t j = 0; j < board.size(); ++j) {
            if (i == j)
                continue;
            const auto a = static_cast<std::int16_t>(board[i]);
            const auto b = static_cast<std::int16_t>(board[j]);
            for (const OperationInfo& info : kOperations) {
                const OperationPreview p = previewOf(previewOperations(a, b, settings), info.operation);
                if (!p.offered)
                    continue;
                std::vector<std::int16_t> next;
                for (std::size_t k = 0; k < board.size(); ++k)
                    if (k != i && k != j)
                        next.push_back(static_cast<std::int16_t>(board[k]));
                next.push_back(static_cast<std::int16_t>(p.result));
                if (bruteForce(next, settings, answer))
                    texts.insert(hintText({Verdict::Found, {{a, b, info.operation, static_cast<std::int16_t>(p.result)}}, 0}));
            }
        }
    return texts;
}

TEST_F(Solver, AHintNamesAMergeOfNumbersOnTheBoardThatKeepsTheAnswerInReach)
{
    // Boards two to four merges from the answer, none a stage of the example's own chain.
    const struct {
        std::vector<float> numbers;
        float answer;
    } cases[] = {
        {{3, 5, 7}, 36}, {{6, 4, 1, 2}, 48}, {{9, -2, 5, 4}, -5}, {{2, 3, 5, 7, 11}, 1000}, {{10, 10, 3}, 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.numbers));
        lay(c.numbers, c.answer);
        program.chain = {{100, std::nullopt, 100}};  // a chain no stage of which is on the board
        const std::set<std::string> good = goodHints(c.numbers, program.settings, c.answer);
        ASSERT_FALSE(good.empty()) << "the case has no way to the answer";
        surface.clearMessages();
        showHint(program);
        redraw();
        ASSERT_EQ(surface.messages().size(), 1u);
        EXPECT_EQ(good.count(surface.messages()[0].text), 1u) << surface.messages()[0].text;
    }
}

TEST_F(Solver, AHintOnALostBoardSaysWhichMergeLostItAndTakesTheMergesBack)
{
    lay({6, 4, 1, 2}, 48, 1, 0);
    program.chain = {{100, std::nullopt, 100}};
    ASSERT_TRUE(pick(2) && pick(3) && apply(Operation::Multiply));  // 1 × 2: 6 × 4 × 2 is still 48
    ASSERT_TRUE(pick(0) && pick(1) && apply(Operation::Add));       // 6 + 4: from 10 and 2, no 48
    EXPECT_EQ(moveThatLostIt(program), std::optional<std::size_t>(1));

    surface.clearMessages();
    surface.scriptAnswers({kAnswerNo});
    showHint(program);
    redraw();
    ASSERT_EQ(surface.messages().size(), 1u);
    EXPECT_EQ(surface.messages()[0].text,
              "Из этих чисел ответ уже не получить: он перестал получаться после хода 2: 6 + 4. Вернуть ходы до него?");
    EXPECT_EQ(surface.messages()[0].style, kStyleQuestionYesNo);
    EXPECT_EQ(program.progress.undo.size(), 2u) << "No leaves the board as it is";

    pick(0);  // a pick in progress is cancelled along the way
    surface.scriptAnswers({kAnswerYes});
    showHint(program);
    redraw();
    EXPECT_EQ(program.progress.undo.size(), 1u) << "Yes takes the board back to just before the merge that lost it";
    const std::vector<float> live = liveNumbers(program);
    EXPECT_EQ(std::multiset<float>(live.begin(), live.end()), (std::multiset<float>{6, 4, 2}));
    EXPECT_EQ(program.state.pickState, PickState::NothingPicked);
    EXPECT_EQ(marks(), ">>>>");
}

TEST_F(Solver, AHintChangesNothingOnTheBoard)
{
    lay({7, 2, 8, 3}, 20);
    pick(1);
    const auto before = surface.controlLines();
    const GameState state = program.state;
    surface.clearMessages();
    showHint(program);
    redraw();
    ASSERT_EQ(surface.messages().size(), 1u);
    EXPECT_EQ(surface.messages()[0].title, texts::kHintTitle);
    EXPECT_EQ(surface.controlLines(), before);
    EXPECT_EQ(program.state.values, state.values);
    EXPECT_EQ(program.state.pickState, state.pickState);
}

}  // namespace
}  // namespace zivoka
