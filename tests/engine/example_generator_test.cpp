// SPDX-License-Identifier: MIT
// Building examples: scripted draws, the chain rules, and generated examples.
#include "engine/example_generator.h"
#include "core/example_code.h"

#include "engine/chain_rules.h"
#include "support/printers.h"
#include "support/seeded_random.h"

#include "app/render_view.h"
#include "core/memory_surface.h"
#include "core/number_text.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace zivoka {
namespace {

using test::kAlmostOne;
using test::rFor;
using test::rForNumber;
using test::rForOp;
using test::ScriptedRandom;

// A shuffle takes two draws per swap, and a draw of 0 picks the first slot. Appended to a script,
// this keeps the board in the order the numbers were drawn, so tests can compare slots with the
// chain directly.
std::vector<float> unmovedShuffle()
{
    return std::vector<float>(20, 0.0f);  // ten swaps of the first slot with itself
}

// Joins the parts of a script in the order the generator will consume them: numbers with their
// operations first, the shuffle last.
std::vector<float> concat(std::initializer_list<std::vector<float>> parts)
{
    std::vector<float> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Fixture that replaces chance with a written list of draws, so a test decides which numbers,
// operation codes and swaps the generator sees. The chain is read from the program, and captions
// and visibility from the surface.
class ScriptedExample : public ::testing::Test {
protected:
    void run(const Settings& settings, const std::vector<float>& script)
    {
        program.settings = settings;
        random->append(script);
        newExample(program);
        surface.apply(renderView(program));
        // A leftover draw means that the generator took fewer steps than the script describes, for
        // instance by accepting an operation the test expected it to reject.
        EXPECT_EQ(random->left(), 0u) << "every scripted draw is used, in order";
    }
    std::vector<float> chainNumbers() const
    {
        std::vector<float> numbers;
        for (const auto& step : program.chain)
            numbers.push_back(step.number);
        return numbers;
    }
    // The first entry is empty: the first number starts the chain and no operation leads to it.
    std::vector<std::optional<Operation>> chainOperations() const
    {
        std::vector<std::optional<Operation>> operations;
        for (const auto& step : program.chain)
            operations.push_back(step.operation);
        return operations;
    }

    MemorySurface surface;
    // The program owns this object through its unique_ptr; the raw pointer only lets tests script
    // and inspect it. It must be declared before program, whose initializer reads it, because
    // members are initialized in order of declaration.
    ScriptedRandom* random = new ScriptedRandom;
    Program program{std::unique_ptr<RandomSource>(random)};
};

TEST_F(ScriptedExample, DrawsFromOneAboveTheLowerBoundToTheUpperBound)
{
    // The lower bound itself is never drawn: the smallest draw gives −9 and the largest gives 10,
    // which makes 20 possible values in the first range.
    const struct {
        std::uint8_t rangeIndex;
        int lowest;
        int highest;
    } ranges[] = {{0, -9, 10}, {1, -49, 50}, {2, -99, 100}};
    for (const auto& range : ranges) {
        SCOPED_TRACE(int(range.rangeIndex));
        // The draws are the lowest number, then the highest with Add, then the highest with
        // Subtract. The last two cancel out, so the answer is the lowest number again: −9 + 10 −
        // 10 = −9.
        run({3, 0, 0, range.rangeIndex},
            concat({{0.0f, kAlmostOne, rForOp(Operation::Add), kAlmostOne, rForOp(Operation::Subtract)}, unmovedShuffle()}));
        EXPECT_EQ(chainNumbers(), (std::vector<float>{float(range.lowest), float(range.highest), float(range.highest)}));
        EXPECT_EQ(program.state.answer, float(range.lowest));
    }
}

TEST_F(ScriptedExample, PutsTheShuffledExampleOnTheGamePanel)
{
    // Picks and previews of a board in play, seen from the settings panel.
    program.panel = Panel::Settings;
    // Leftovers of a full board with both picks made. The new example must wipe them, or old
    // slots, marks and previews would show through on a board of three.
    program.state.boardCount = 10;
    program.state.pickState = PickState::BothPicked;
    program.state.slotB = 5;
    program.state.previews[0] = {true, 12};

    std::vector<float> swaps{rFor(0, 3), rFor(2, 3)};  // the first slot with the third, then nine of the second with itself
    for (int i = 0; i < 18; ++i)
        swaps.push_back(rFor(1, 3));
    // Traced: 5, then 5 × 7 = 35. For −4, Divide fails because 35 ÷ −4 is not whole, and Power
    // fails because it is switched off and the exponent is negative; Add then gives 31. A rejected
    // operation costs one more code draw while the number stays.
    run({3, 1, 0, 1}, concat({{rForNumber(5, 50)},
                              {rForNumber(7, 50), rForOp(Operation::Multiply)},
                              {rForNumber(-4, 50), rForOp(Operation::Divide), rForOp(Operation::Power), rForOp(Operation::Add)},
                              swaps}));

    EXPECT_EQ(random->reseeds(), 1);
    EXPECT_EQ(chainNumbers(), (std::vector<float>{5, 7, -4}));
    // The rejected Divide and Power leave no trace in the chain; just the accepted operation is
    // stored.
    EXPECT_EQ(chainOperations(), (std::vector<std::optional<Operation>>{std::nullopt, Operation::Multiply, Operation::Add}));
    EXPECT_EQ(program.state.answer, 31.0f);
    EXPECT_EQ(surface.caption(Control::Answer, 0), "31");
    // The one effective swap exchanged the first and third slots, turning 5, 7, −4 into −4, 7, 5.
    // The chain above keeps the order of drawing.
    EXPECT_EQ(surface.caption(Control::NumberLabel, 0), "-4");
    EXPECT_EQ(surface.caption(Control::NumberLabel, 1), "7");
    EXPECT_EQ(surface.caption(Control::NumberLabel, 2), "5");
    EXPECT_EQ(program.state.values[0], -4.0f);
    EXPECT_EQ(program.state.remaining, 3);
    EXPECT_EQ(program.state.pickState, PickState::NothingPicked);

    EXPECT_TRUE(surface.visible(Control::GamePanel));
    EXPECT_FALSE(surface.visible(Control::SettingsPanel));
    EXPECT_FALSE(surface.visible(Control::HelpPanel));
    // Goes through all ten slots, since those beyond the third must be hidden and not just left as
    // they were.
    for (int slot = 0; slot < 10; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(surface.visible(Control::SlotButton, slot), slot < 3);
        EXPECT_EQ(surface.visible(Control::NumberLabel, slot), slot < 3);
        if (slot < 3) {
            EXPECT_EQ(surface.caption(Control::SlotButton, slot), ">");
        }
    }
    for (int k = 0; k < kOperationCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(surface.enabled(Control::OperationButton, k));
        EXPECT_EQ(surface.caption(Control::Preview, k), "");
        // The settings switch on × and ÷ but not root and power, so those two buttons and their
        // previews are hidden, while the other four are shown but disabled until numbers are
        // picked.
        const bool rootOrPower = kOperations[static_cast<std::size_t>(k)].group == OperationGroup::RootPow;
        EXPECT_EQ(surface.visible(Control::OperationButton, k), !rootOrPower);
        EXPECT_EQ(surface.visible(Control::Preview, k), !rootOrPower);
    }
}

// The multiply and divide pair and the root and power pair follow their own flags independently,
// while add and subtract are shown in all three cases.
TEST_F(ScriptedExample, OperationRowsFollowAnyNonZeroFlag)
{
    const struct {
        Settings settings;
        bool mulDivShown;
        bool rootPowShown;
    } cases[] = {{{3, 0, 0, 1}, false, false}, {{3, 1, 1, 1}, true, true}, {{3, 0, 1, 1}, false, true}};
    for (const auto& c : cases) {
        // Addition needs no flag, and three numbers from the middle of the range stay far from the
        // size limit, so the same script is accepted under all three settings.
        run(c.settings, concat({{0.5f, 0.5f, rForOp(Operation::Add), 0.5f, rForOp(Operation::Add)}, unmovedShuffle()}));
        for (int k = 0; k < kOperationCount; ++k) {
            const OperationGroup group = kOperations[static_cast<std::size_t>(k)].group;
            const bool expected = group == OperationGroup::Always ||
                                  (group == OperationGroup::MulDiv ? c.mulDivShown : c.rootPowShown);
            EXPECT_EQ(surface.visible(Control::OperationButton, k), expected) << k;
            EXPECT_EQ(surface.visible(Control::Preview, k), expected) << k;
        }
    }
}

// Power may replace the drawn number with a new exponent. The replacement remains the chain's
// number even if the power is then refused, so the next operation tried works with it. The three
// cases cover a base above one, a base of one and a base of zero.
TEST_F(ScriptedExample, APowersRedrawnExponentStaysOnTheBoardEvenWhenRejected)
{
    // First case: 50 draws 2, Power redraws it as 3, and 50^3 = 125000 is too large, so Add gives
    // 50 + 3 = 53. Power then refuses −3 without a redraw, and 53 − (−3) = 56. Second case: 1^50 =
    // 1, then 1 + 0 = 1. Third case: 0^37 = 0, then 0 − (−1) = 1.
    const struct {
        const char* name;
        std::vector<float> script;
        std::vector<float> numbers;
        std::vector<std::optional<Operation>> codes;
        float answer;
    } cases[] = {
        {"base above one: exponent 1 to 5, too large a power falls back to another code",
         {rForNumber(50, 50), rForNumber(2, 50), rForOp(Operation::Power), rFor(2, 5), rForOp(Operation::Add), rForNumber(-3, 50),
          rForOp(Operation::Power), rForOp(Operation::Subtract)},
         {50, 3, -3},
         {std::nullopt, Operation::Add, Operation::Subtract},
         56},
        {"base of one: exponent 1 to rangeMax",
         {rForNumber(1, 50), rForNumber(4, 50), rForOp(Operation::Power), rFor(49, 50), rForNumber(0, 50), rForOp(Operation::Power),
          rForOp(Operation::Add)},
         {1, 50, 0},
         {std::nullopt, Operation::Power, Operation::Add},
         1},
        {"base of zero: the number stays as drawn",
         {rForNumber(0, 50), rForNumber(37, 50), rForOp(Operation::Power), rForNumber(-1, 50), rForOp(Operation::Power),
          rForOp(Operation::Root), rForOp(Operation::Subtract)},
         {0, 37, -1},
         {std::nullopt, Operation::Power, Operation::Subtract},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        run({3, 0, 1, 1}, concat({c.script, unmovedShuffle()}));
        EXPECT_EQ(chainNumbers(), c.numbers);
        EXPECT_EQ(chainOperations(), c.codes);
        EXPECT_EQ(program.state.answer, c.answer);
        // The shuffle moves nothing here, so slot 1 must show the redrawn exponent, such as 3
        // where 2 was drawn.
        EXPECT_EQ(program.state.values[1], c.numbers[1]);
    }
}

// One attempt at an operation: t is the value reached so far and the left operand, v the newly
// drawn number and the right operand.
struct OperationCase {
    Operation operation;
    float t;
    float v;
    std::uint8_t mulDiv;
    std::uint8_t rootPow;
    std::vector<float> redraw;   // draws the power rule takes
    std::optional<float> result; // empty: rejected
    // Differs from v when Power redraws the exponent, even on a rejection: 50 with 2 becomes 50^3,
    // which is refused, and v is left at 3.
    float vAfter;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print a failing case
// readably instead of as raw bytes.
void PrintTo(const OperationCase& c, std::ostream* out)
{
    *out << infoOf(c.operation).name << " t=" << c.t << " v=" << c.v << " flags " << int(c.mulDiv) << "/" << int(c.rootPow);
}

class TryOperation : public ::testing::TestWithParam<OperationCase> {};

TEST_P(TryOperation, AcceptsOrRejectsAtItsLimits)
{
    const OperationCase& c = GetParam();
    ScriptedRandom random(c.redraw);
    float v = c.v;
    // v is passed as a variable because the call may change it, and it is checked afterwards.
    // Range 2 ends at 100, which is why a base of one can get an exponent up to 100 in the cases
    // below.
    const auto result = tryOperation(c.operation, c.t, v, {5, c.mulDiv, c.rootPow, 2}, rangeFor(2), random);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(v, c.vAfter);
    EXPECT_EQ(random.left(), 0u);
}

// Gives the expected root by the same double arithmetic. 1/3 has no exact double, so whether
// pow(27, 1/3) comes out as exactly 3 depends on the math library; a fixed expectation of 3 could
// fail on some platforms.
std::optional<float> wholeRootOrNothing(double t, double v)
{
    const double q = std::pow(t, 1.0 / v);
    return q == std::floor(q) ? std::optional<float>(static_cast<float>(q)) : std::nullopt;
}

const auto kNo = std::nullopt;

// Cases sit on both sides of a limit: 9990 + 10 = 10000 passes and 9991 + 10 = 10001 does not.
// Addition is limited only upwards, so −10000 + −50 = −10050 passes, and subtraction only
// downwards, so 10000 − −50 = 10050 passes. For Power the size is judged after the redraw: 3 with
// 60 becomes 3^5 = 243 and is accepted.
INSTANTIATE_TEST_SUITE_P(
    Codes, TryOperation,
    ::testing::Values(
        // Addition and subtraction: one-sided limits, no setting needed.
        OperationCase{Operation::Add, 9990, 10, 0, 0, {}, 10000.0f, 10},
        OperationCase{Operation::Add, 9991, 10, 0, 0, {}, kNo, 10},
        OperationCase{Operation::Add, -10000, -50, 0, 0, {}, -10050.0f, -50},
        OperationCase{Operation::Subtract, -9990, 10, 0, 0, {}, -10000.0f, 10},
        OperationCase{Operation::Subtract, -9991, 10, 0, 0, {}, kNo, 10},
        OperationCase{Operation::Subtract, 10000, -50, 0, 0, {}, 10050.0f, -50},
        // Multiplication: both signs limited, only with its setting at exactly 1.
        OperationCase{Operation::Multiply, 100, 100, 1, 0, {}, 10000.0f, 100},
        OperationCase{Operation::Multiply, -100, 100, 1, 0, {}, -10000.0f, 100},
        OperationCase{Operation::Multiply, 101, 100, 1, 0, {}, kNo, 100},
        OperationCase{Operation::Multiply, -101, 100, 1, 0, {}, kNo, 100},
        OperationCase{Operation::Multiply, 2, 3, 0, 1, {}, kNo, 3},
        OperationCase{Operation::Multiply, 2, 3, 2, 1, {}, kNo, 3},
        // Division: whole quotients only.
        OperationCase{Operation::Divide, 8, -2, 1, 0, {}, -4.0f, -2},
        OperationCase{Operation::Divide, -8, 2, 1, 0, {}, -4.0f, 2},
        OperationCase{Operation::Divide, 7, 2, 1, 0, {}, kNo, 2},
        OperationCase{Operation::Divide, -7, 2, 1, 0, {}, kNo, 2},
        OperationCase{Operation::Divide, 5, 0, 1, 0, {}, kNo, 0},
        OperationCase{Operation::Divide, 8, 2, 0, 1, {}, kNo, 2},
        // Power: no exponent of zero or below, then the exponent rule, then the size.
        OperationCase{Operation::Power, 3, 0, 0, 1, {}, kNo, 0},
        OperationCase{Operation::Power, 3, -3, 0, 1, {}, kNo, -3},
        OperationCase{Operation::Power, 0, 7, 0, 1, {}, 0.0f, 7},
        OperationCase{Operation::Power, 1, 7, 0, 1, {rFor(99, 100)}, 1.0f, 100},
        OperationCase{Operation::Power, -1, 7, 0, 1, {rFor(2, 100)}, -1.0f, 3},
        OperationCase{Operation::Power, 3, 60, 0, 1, {rFor(4, 5)}, 243.0f, 5},
        OperationCase{Operation::Power, 10, 2, 0, 1, {rFor(3, 5)}, 10000.0f, 4},
        OperationCase{Operation::Power, -10, 2, 0, 1, {rFor(4, 5)}, kNo, 5},
        OperationCase{Operation::Power, 50, 2, 0, 1, {rFor(2, 5)}, kNo, 3},
        OperationCase{Operation::Power, 2, 3, 1, 0, {}, kNo, 3},
        // Root: no negative radicand, no degree of zero or below, exact whole roots only.
        OperationCase{Operation::Root, 16, 2, 0, 1, {}, 4.0f, 2},
        OperationCase{Operation::Root, 27, 3, 0, 1, {}, wholeRootOrNothing(27, 3), 3},
        OperationCase{Operation::Root, 10, 2, 0, 1, {}, kNo, 2},
        OperationCase{Operation::Root, -8, 3, 0, 1, {}, kNo, 3},
        OperationCase{Operation::Root, 8, 0, 0, 1, {}, kNo, 0},
        OperationCase{Operation::Root, 8, -2, 0, 1, {}, kNo, -2},
        OperationCase{Operation::Root, 0, 7, 0, 1, {}, 0.0f, 7},
        OperationCase{Operation::Root, 37, 1, 0, 1, {}, 37.0f, 1},
        OperationCase{Operation::Root, 16, 2, 1, 2, {}, kNo, 2},
        // Multiplication, division, power and root need their flag at exactly 1.
        OperationCase{Operation::Divide, 8, 2, 2, 1, {}, kNo, 2},
        OperationCase{Operation::Power, 2, 3, 1, 2, {}, kNo, 3}));

TEST(DrawCodes, OneToSixAreTheOperationsInRowOrderAndNothingElseIs)
{
    // Runs past both ends, so 0, 7 and 8 are shown to mean no operation. Codes count from 1 and
    // rows from 0, hence code 1 is row 0.
    for (int code = -1; code <= 8; ++code) {
        const std::optional<Operation> operation = operationForDrawCode(code);
        if (code >= 1 && code <= kOperationCount)
            EXPECT_EQ(operation, operationAt(code - 1)) << code;
        else
            EXPECT_EQ(operation, std::nullopt) << code;
    }
}

// An independent replay of the chain, in the order the numbers were drawn.
float replay(const ExampleChain& chain)
{
    // Works strictly from left to right with no operator precedence: 2, then + 3, then × 4 gives
    // 20. It starts from the first number, whose step has no operation.
    float t = chain.front().number;
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const float v = chain[i].number;
        // Reading an empty optional is undefined behaviour, so a missing operation is reported and
        // the replay stops before the switch.
        if (!chain[i].operation) {
            ADD_FAILURE() << "chain step " << i << " has no operation";
            return t;
        }
        switch (*chain[i].operation) {
        case Operation::Add: t = t + v; break;
        case Operation::Subtract: t = t - v; break;
        case Operation::Multiply: t = t * v; break;
        case Operation::Divide: t = t / v; break;
        // Computed in double and then narrowed to float, so that the result can be compared
        // exactly with the stored answer.
        case Operation::Power: t = static_cast<float>(std::pow(double(t), double(v))); break;
        case Operation::Root: t = static_cast<float>(std::pow(double(t), 1.0 / double(v))); break;
        }
    }
    return t;
}

// Eight counts, two flags of two values and three ranges make 8 × 2 × 2 × 3 = 96 settings.
std::vector<Settings> everySetting()
{
    std::vector<Settings> all;
    for (std::uint8_t count = 3; count <= 10; ++count)
        for (std::uint8_t mulDiv = 0; mulDiv <= 1; ++mulDiv)
            for (std::uint8_t rootPow = 0; rootPow <= 1; ++rootPow)
                for (std::uint8_t range = 0; range <= 2; ++range)
                    all.push_back({count, mulDiv, rootPow, range});
    return all;
}

// Checks one generated example from three sides: the chain obeys the settings, replaying it gives
// the answer, and the board and captions show the same numbers. The surface must have been
// rendered from this program beforehand.
void expectSoundExample(const Program& program, const MemorySurface& surface)
{
    const Settings& s = program.settings;
    const NumberRange range = rangeFor(s.rangeIndex);
    // A failed ASSERT leaves just this function, so the caller has to test for failure itself.
    ASSERT_EQ(program.chain.size(), s.numberCount);
    std::vector<float> drawn;
    for (const auto& step : program.chain) {
        EXPECT_EQ(step.number, std::floor(step.number));
        // The range is open below and closed above: −10 is outside the first range and 10 is
        // inside.
        EXPECT_GT(step.number, range.rangeMin);
        EXPECT_LE(step.number, range.rangeMax);
        // An empty optional equals no operation, so the first step of the chain needs neither
        // flag.
        const bool needsMulDiv = step.operation == Operation::Multiply || step.operation == Operation::Divide;
        const bool needsRootPow = step.operation == Operation::Power || step.operation == Operation::Root;
        EXPECT_FALSE(needsMulDiv && s.mulDivEnabled != 1) << testing::PrintToString(step.operation);
        EXPECT_FALSE(needsRootPow && s.rootPowEnabled != 1) << testing::PrintToString(step.operation);
        drawn.push_back(step.number);
    }
    // Exact comparison of floats works because accepted results are whole numbers small enough for
    // a float to hold exactly.
    EXPECT_EQ(replay(program.chain), program.state.answer);
    EXPECT_EQ(surface.caption(Control::Answer, 0), numberText(program.state.answer));

    // The captions are compared slot by slot before the sort below, which destroys the slot order.
    std::vector<float> board(program.state.values.begin(), program.state.values.begin() + s.numberCount);
    for (int slot = 0; slot < s.numberCount; ++slot)
        EXPECT_EQ(surface.caption(Control::NumberLabel, slot), numberText(board[static_cast<std::size_t>(slot)]));
    // Sorting both lists ignores the shuffle but still notices a lost, changed or duplicated
    // number.
    std::sort(board.begin(), board.end());
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(board, drawn) << "the board shows the chain's numbers, shuffled";
    EXPECT_EQ(program.state.remaining, s.numberCount);
}

TEST(GeneratedExamples, EverySettingGivesExamplesThatTheChainSolves)
{
    const std::uint64_t seed = test::testSeed(20261222);
    // Puts the seed into any failure message, so the failing sequence can be identified.
    SCOPED_TRACE(testing::Message() << "ZIVOKA_TEST_SEED=" << seed);
    MemorySurface surface;
    Program program{std::make_unique<test::SeededRandom>(seed)};
    for (const Settings& settings : everySetting()) {
        program.settings = settings;
        // Forty examples for each of 96 settings make 3840 in all, drawn on one program.
        for (int example = 0; example < 40; ++example) {
            newExample(program);
            surface.apply(renderView(program));
            SCOPED_TRACE(testing::Message() << "settings " << testing::PrintToString(settings) << ", example "
                                            << example);
            expectSoundExample(program, surface);
            // Stops at the first unsound example, whose trace names it, instead of repeating
            // similar failures thousands of times.
            if (testing::Test::HasFailure())
                return;
        }
    }
}

// What an example code means is fixed once it is given out: the codes made
// on the day this table was written deal exactly the examples they dealt then.
TEST(ExampleCodes, DealTheExamplesTheyDealtWhenTheyWereMade)
{
    const struct {
        const char* code;
        std::vector<float> numbers;
        float answer;
    } dealt[] = {
#include "dealt_examples.inc"
    };
    // The source's own seed does not matter, because openExample deals from the code. One program
    // opens all the codes in turn, so an example must not depend on the one before it.
    Program program(std::make_unique<SeededRandomSource>(1));
    for (const auto& example : dealt) {
        SCOPED_TRACE(example.code);
        const auto code = parseCode(example.code);
        ASSERT_TRUE(code);
        openExample(program, *code);
        // numberCount is read after openExample, which sets the settings from the code; before
        // that call it would describe another example. Slots past the count are left out.
        const std::vector<float> board(program.state.values.begin(),
                                       program.state.values.begin() + program.settings.numberCount);
        // Compared without sorting, so the order in which the numbers were shuffled is fixed along
        // with the numbers.
        EXPECT_EQ(board, example.numbers);
        EXPECT_EQ(program.state.answer, example.answer);
    }
}

TEST(GeneratedExamples, TwoExamplesInARowDiffer)
{
    Program program{std::make_unique<FreshRandomSource>()};
    // Ten numbers from the widest range, −99 to 100, make an equal board by chance practically
    // impossible, so a repeat points to a repeated seed.
    program.settings = {10, 1, 1, 2};
    newExample(program);
    for (int i = 0; i < 50; ++i) {
        // Must be a copy: newExample overwrites the values, and a reference would compare the new
        // board with itself.
        const auto previous = program.state.values;
        newExample(program);
        EXPECT_NE(program.state.values, previous);
    }
}

}  // namespace
}  // namespace zivoka
