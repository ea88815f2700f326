// SPDX-License-Identifier: MIT
// Dealing by level: every level's examples inside its band at every count,
// the bands pinned by boards measured by hand, the band table as calibration
// measures it, and a code's example unchanged.
#include "engine/level_bands.h"

#include "core/example_code.h"
#include "engine/example_generator.h"
#include "engine/hint.h"
#include "support/printers.h"
#include "support/seeded_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace zivoka {
namespace {

// Each test builds a Program on a seeded random source, deals or lays a board, and compares its
// measure with the band its settings select. The measure has two parts, an easiness and the
// largest number met on the way to the answer, and distanceFromLevel turns both into a distance
// that is zero inside a level's band. Dealt boards go through measureInPlay, while boards laid by
// hand go through chainOf, which builds the same kind of chain without dealing. The remaining
// tests hold the band table to a fresh calibration and check that an example's code brings back
// the same board whatever the level.
LevelMeasure measureInPlay(const Program& program)
{
    // The live numbers are floats and the measure takes 16-bit integers, hence the copy. Called
    // right after newExample, before any merge, this is the whole dealt board.
    const std::vector<float> live = liveNumbers(program);
    return measureForLevel(std::vector<std::int16_t>(live.begin(), live.end()),
                           static_cast<std::int16_t>(program.state.answer), program.chain, program.settings);
}

// One choice of operations and number range. The three numbers stand in the order Settings takes
// them after the count, so a row can be combined with any count.
struct Kind {
    const char* name;
    std::uint8_t mulDiv, rootPow, range;
};
constexpr Kind kKinds[] = {{"+ −, -10...10", 0, 0, 0}, {"+ − × ÷, -50...50", 1, 0, 1}, {"all six, -100...100", 1, 1, 2}};

TEST(Levels, EveryLevelDealsInsideItsBandAtEveryCount)
{
    for (const Kind& kind : kKinds)
        for (int count = kMinNumberCount; count <= kMaxNumberCount; ++count)
            for (const LevelInfo& level : kLevels) {
                SCOPED_TRACE(::testing::Message() << kind.name << ", " << count << " numbers, " << level.name);
                // The seed depends on the count alone, 703 for three numbers, so the levels of one
                // count start from the same random stream. A new Program for each level keeps the
                // draws of one level from shifting those of the next.
                Program program(std::make_unique<SeededRandomSource>(700u + static_cast<unsigned>(count)));
                program.settings = {static_cast<std::uint8_t>(count), kind.mulDiv, kind.rootPow, kind.range};
                program.level = level.level;
                // The band is looked up by settings, not by level: one LevelBand holds the limits
                // of all the levels, and distanceFromLevel picks the ones that apply.
                const LevelBand& band = levelBandFor(program.settings);
                // Boards of up to five numbers are dealt twice for each level, larger ones four
                // times.
                for (int example = 0; example < (count <= 5 ? 2 : 4); ++example) {
                    newExample(program);
                    // Comparing with exactly 0.0 is meant: any board inside the band has distance
                    // zero, not merely a small one.
                    EXPECT_EQ(distanceFromLevel(level.level, measureInPlay(program), band), 0.0);
                    EXPECT_EQ(program.state.boardCount, count);
                    // An ASSERT here ends the whole test at the first board without a solution,
                    // while the two checks above let the loops go on.
                    ASSERT_TRUE(solveBoard(program).verdict == SolverResult::Verdict::Found) << "every example can be solved";
                }
            }
}

TEST(Levels, TheEasyEndIsEasierThanTheHardEnd)
{
    // All four combinations of the flags are walked, including roots and powers without
    // multiplication and division, which kKinds leaves out.
    for (std::uint8_t mulDiv = 0; mulDiv <= 1; ++mulDiv)
        for (std::uint8_t rootPow = 0; rootPow <= 1; ++rootPow)
            for (std::uint8_t range = 0; range < kRangeCount; ++range)
                for (int count = kMinNumberCount; count <= kMaxNumberCount; ++count) {
                    const Settings settings{static_cast<std::uint8_t>(count), mulDiv, rootPow, range};
                    SCOPED_TRACE(::testing::PrintToString(settings));
                    const LevelBand& band = levelBandFor(settings);
                    // Strictly less, so that some easiness is left between the two limits for the
                    // medium level.
                    EXPECT_LT(band.hardUpTo, band.easyFrom);
                    // The hard level takes boards up to this limit, and 1 / log2(2 + |answer|) is
                    // above zero for every answer, so a limit of 0 would shut out every board
                    // measured that way.
                    EXPECT_GT(band.hardUpTo, 0.0);
                    EXPECT_GT(band.easyLargestUpTo, 0);
                }
}

// A board laid by hand: its first number, then each merge of its chain
// ('+', '-', '*', '/', '^') with the number it takes in.
struct HandBoard {
    const char* name;
    Settings settings;
    std::vector<std::pair<char, int>> chain;
    double easiness;  // worked out by hand
    int largest;
    // All three can be false. A board with easiness 1.0 but 20 on the way is too easy for medium
    // and hard, and its numbers are too large for easy.
    bool easy, medium, hard;  // the levels whose band it lies in
};

// Replays the steps from left to right, keeping the running value as each link's result, and
// appends each number taken in to numbers. The steps = 1, + 2, - 4 give the numbers 1 2 4 and the
// results 1, 3, -1. The vector is not cleared first, so the caller passes an empty one.
ExampleChain chainOf(const std::vector<std::pair<char, int>>& steps, std::vector<std::int16_t>& numbers)
{
    ExampleChain chain;
    float value = 0.0f;
    for (const auto& [op, n] : steps) {
        const auto number = static_cast<float>(n);
        numbers.push_back(static_cast<std::int16_t>(n));
        switch (op) {
        // The opening number comes from no merge, so its link carries no operation and its result
        // is the number itself.
        case '=': value = number; chain.push_back({number, std::nullopt, value}); continue;
        case '+': value += number; chain.push_back({number, Operation::Add, value}); continue;
        case '-': value -= number; chain.push_back({number, Operation::Subtract, value}); continue;
        case '*': value *= number; chain.push_back({number, Operation::Multiply, value}); continue;
        // Float division does not cut off a remainder, so the boards below divide evenly, as in
        // 2000 / 20 = 100. A fraction would be lost later, when the answer is narrowed to 16 bits.
        case '/': value /= number; chain.push_back({number, Operation::Divide, value}); continue;
        case '^': value = std::pow(value, number); chain.push_back({number, Operation::Power, value}); continue;
        }
        // Every known case continues the loop, so only an unknown sign gets here. The failure is
        // recorded and the loop goes on, with the number already in numbers but no link in the
        // chain.
        ADD_FAILURE() << "no such merge: " << op;
    }
    return chain;
}

// The bands as the game deals by them, pinned by boards whose measure is
// worked out by hand, each in the levels it belongs to and out of the others.
// Up to four numbers the measure is the chance that merges picked at random
// reach the answer; from six on, every first merge keeps it, and the measure
// is 1 / log2(2 + |answer|).
TEST(Levels, BoardsMeasuredByHandLieInTheirLevelsBands)
{
    const Settings sumsOfThree{3, 0, 0, 0}, sumsOfSix{6, 0, 0, 0}, sumsOfTen{10, 0, 0, 0};
    // Bands are relative to their settings, which is why several kinds are pinned: an easiness of
    // 0.2 is hard for six sums but medium for nine numbers with powers.
    const Settings powersOfNine{9, 0, 1, 0}, productsOfSeven{7, 1, 0, 1}, allSixOfEight{8, 1, 1, 2};
    // The largest number counts results along the chain too: 50 × 2 = 100, + 25, - 25, × 3 = 300,
    // / 3, + 0 ends on 100 but has 300 on the way. Rows that share an easiness and differ in this
    // number fence in the easy level's cap. For eight numbers 2400 is still easy and 2600 is not,
    // so the cap lies from 2400 up to just under 2600.
    const HandBoard boards[] = {
        // 1 1 1 to 1: a sum first (half of the twelve merges) leaves 2 1, from which one
        // merge in four gives 1; a difference leaves 0 1, from which three in four do.
        {"1, 1, 1 to 1", sumsOfThree, {{'=', 1}, {'+', 1}, {'-', 1}}, 0.5, 2, true, false, false},
        // 1 2 4 to -1: 1+2 and 2+1 leave 3 4 (one in four), 1-4 and 2-4 leave -3 2 and -2 1
        // (two in four), 4-1 and 4-2 leave 3 2 and 2 1 (one in four); the other six
        // never: (1 + 1 + 2 + 2 + 1 + 1) / 4 / 12 = 1/6.
        {"1, 2, 4 to -1", sumsOfThree, {{'=', 1}, {'+', 2}, {'-', 4}}, 1.0 / 6.0, 4, false, true, false},
        {"six to 2: 1/log2(4)", sumsOfSix, {{'=', 1}, {'+', 2}, {'-', 3}, {'+', 1}, {'-', 2}, {'+', 3}}, 0.5, 3,
         true, false, false},
        {"six to 0, 14 on the way", sumsOfSix, {{'=', 10}, {'+', 4}, {'-', 10}, {'-', 4}, {'+', 3}, {'-', 3}}, 1.0, 14,
         true, false, false},
        {"six to 0, 20 on the way", sumsOfSix, {{'=', 10}, {'+', 10}, {'-', 10}, {'-', 10}, {'+', 5}, {'-', 5}}, 1.0,
         20, false, false, false},
        {"six to 6: 1/log2(8)", sumsOfSix, {{'=', 1}, {'+', 2}, {'+', 3}, {'+', 4}, {'-', 2}, {'-', 2}}, 1.0 / 3.0, 10,
         false, true, false},
        {"six to 30: 1/log2(32)", sumsOfSix, {{'=', 5}, {'+', 10}, {'+', 10}, {'+', 5}, {'+', 3}, {'-', 3}}, 0.2, 33,
         false, false, true},
        {"ten to 4: 1/log2(6)", sumsOfTen,
         {{'=', 1}, {'+', 1}, {'+', 1}, {'+', 1}, {'+', 1}, {'+', 1}, {'+', 1}, {'+', 1}, {'-', 2}, {'-', 2}},
         1.0 / std::log2(6.0), 8, true, false, false},
        {"ten to 12: 1/log2(14)", sumsOfTen,
         {{'=', 3}, {'+', 3}, {'+', 3}, {'+', 3}, {'+', 1}, {'-', 1}, {'+', 2}, {'-', 2}, {'+', 0}, {'-', 0}},
         1.0 / std::log2(14.0), 14, false, true, false},
        {"ten to 40: 1/log2(42)", sumsOfTen,
         {{'=', 10}, {'+', 10}, {'+', 10}, {'+', 10}, {'+', 5}, {'-', 5}, {'+', 1}, {'-', 1}, {'+', 0}, {'-', 0}},
         1.0 / std::log2(42.0), 45, false, false, true},
        {"nine to 8: 1/log2(10)", powersOfNine,
         {{'=', 2}, {'^', 3}, {'+', 1}, {'-', 1}, {'+', 0}, {'-', 0}, {'+', 2}, {'-', 2}, {'+', 0}},
         1.0 / std::log2(10.0), 10, true, false, false},
        {"nine to 30: 1/log2(32)", powersOfNine,
         {{'=', 5}, {'^', 2}, {'+', 5}, {'+', 1}, {'-', 1}, {'+', 0}, {'-', 0}, {'+', 2}, {'-', 2}}, 0.2, 32, false,
         true, false},
        {"nine to 1000: 1/log2(1002)", powersOfNine,
         {{'=', 10}, {'^', 3}, {'+', 1}, {'-', 1}, {'+', 0}, {'-', 0}, {'+', 2}, {'-', 2}, {'+', 0}},
         1.0 / std::log2(1002.0), 1002, false, false, true},
        {"seven to 100: 1/log2(102)", productsOfSeven,
         {{'=', 50}, {'*', 2}, {'+', 25}, {'-', 25}, {'*', 3}, {'/', 3}, {'+', 0}}, 1.0 / std::log2(102.0), 300, true,
         false, false},
        {"seven to 100, 2000 on the way", productsOfSeven,
         {{'=', 40}, {'*', 50}, {'/', 20}, {'+', 1}, {'-', 1}, {'*', 1}, {'/', 1}}, 1.0 / std::log2(102.0), 2000, false,
         false, false},
        {"seven to 1000: 1/log2(1002)", productsOfSeven,
         {{'=', 40}, {'*', 25}, {'+', 10}, {'-', 10}, {'*', 1}, {'/', 1}, {'+', 0}}, 1.0 / std::log2(1002.0), 1010,
         false, true, false},
        {"seven to 5000: 1/log2(5002)", productsOfSeven,
         {{'=', 50}, {'*', 50}, {'*', 2}, {'+', 7}, {'-', 7}, {'*', 1}, {'/', 1}}, 1.0 / std::log2(5002.0), 5007,
         false, false, true},
        {"eight to 100, 2400 on the way", allSixOfEight,
         {{'=', 48}, {'*', 50}, {'/', 24}, {'+', 5}, {'-', 5}, {'*', 1}, {'/', 1}, {'+', 0}}, 1.0 / std::log2(102.0),
         2400, true, false, false},
        {"eight to 100, 2600 on the way", allSixOfEight,
         {{'=', 52}, {'*', 50}, {'/', 26}, {'+', 5}, {'-', 5}, {'*', 1}, {'/', 1}, {'+', 0}}, 1.0 / std::log2(102.0),
         2600, false, false, false},
        {"eight to 1000: 1/log2(1002)", allSixOfEight,
         {{'=', 20}, {'*', 50}, {'+', 3}, {'-', 3}, {'*', 1}, {'/', 1}, {'+', 0}, {'-', 0}}, 1.0 / std::log2(1002.0),
         1003, false, true, false},
        {"eight to 10000: 1/log2(10002)", allSixOfEight,
         {{'=', 100}, {'*', 100}, {'+', 1}, {'-', 1}, {'*', 1}, {'/', 1}, {'+', 0}, {'-', 0}},
         1.0 / std::log2(10002.0), 10001, false, false, true},
    };
    for (const HandBoard& board : boards) {
        SCOPED_TRACE(board.name);
        std::vector<std::int16_t> numbers;
        const ExampleChain chain = chainOf(board.chain, numbers);
        // Catches a row with a number too many or too few, which would otherwise be measured under
        // settings that do not fit it.
        ASSERT_EQ(numbers.size(), board.settings.numberCount);
        // The answer is not written in the row: it is wherever the chain ends, so the two cannot
        // disagree. The largest, 10000, fits 16 bits.
        const auto answer = static_cast<std::int16_t>(chain.back().result);
        const LevelMeasure measure = measureForLevel(numbers, answer, chain, board.settings);
        // The tolerance absorbs rounding, since chances such as 1/6 have no exact binary form and
        // may be summed in another order.
        EXPECT_NEAR(measure.easiness, board.easiness, 1e-12);
        EXPECT_EQ(measure.largestOnTheWay, board.largest);
        const LevelBand& band = levelBandFor(board.settings);
        // This level sets no band, so even the boards that belong to none of the other three are
        // at distance zero from it.
        EXPECT_EQ(distanceFromLevel(Level::AsSettings, measure, band), 0.0);
        // Comparing two booleans checks both directions: a board must be inside the bands it is
        // marked for and outside the others.
        EXPECT_EQ(distanceFromLevel(Level::Easy, measure, band) == 0.0, board.easy) << "Лёгкий";
        EXPECT_EQ(distanceFromLevel(Level::Medium, measure, band) == 0.0, board.medium) << "Средний";
        EXPECT_EQ(distanceFromLevel(Level::Hard, measure, band) == 0.0, board.hard) << "Трудный";
    }
}

// The band's edges themselves: the easy level's largest number on the way
// is its last one in, and both ends of the middle are the middle's.
TEST(Levels, ABandsEdgesBelongWhereItSays)
{
    // In order: easy from 0.4 upwards, with at most 20 on the way, and hard up to 0.1.
    const LevelBand band{0.4, 20, 0.1};
    // At 0.4 a board is both easy and medium, and at 0.1 both medium and hard. The limit of 20
    // binds the easy level alone: {0.4, 21} drops out of easy but stays medium, and {0.05, 500} is
    // still hard.
    const struct {
        LevelMeasure measure;
        bool easy, medium, hard;
    } cases[] = {
        {{0.4, 20}, true, true, false},  {{0.4, 21}, false, true, false}, {{0.9, 0}, true, false, false},
        {{0.9, 21}, false, false, false}, {{0.25, 5}, false, true, false}, {{0.1, 5}, false, true, true},
        {{0.05, 5}, false, false, true},  {{0.05, 500}, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.measure.easiness << ", " << c.measure.largestOnTheWay);
        EXPECT_EQ(distanceFromLevel(Level::Easy, c.measure, band) == 0.0, c.easy);
        EXPECT_EQ(distanceFromLevel(Level::Medium, c.measure, band) == 0.0, c.medium);
        EXPECT_EQ(distanceFromLevel(Level::Hard, c.measure, band) == 0.0, c.hard);
    }
    // Outside the band the distance has to grow with the gap: 0.2 is 0.1 above the hard limit, 0.3
    // is 0.2 above it.
    EXPECT_LT(distanceFromLevel(Level::Hard, {0.2, 0}, band), distanceFromLevel(Level::Hard, {0.3, 0}, band))
        << "the nearer board is nearer";
}

TEST(Levels, TheBandTableIsWhatCalibrationMeasures)
{
    // Boards this small are measured quickly; a table made before dealing or
    // the measure changed differs from what they measure now.
    for (const Kind& kind : kKinds)
        for (int count : {3, 4, 6, 10}) {
            SCOPED_TRACE(::testing::Message() << kind.name << ", " << count << " numbers");
            const Settings settings{static_cast<std::uint8_t>(count), kind.mulDiv, kind.rootPow, kind.range};
            // The comparison is for equality, so calibration has to give the same band each time
            // it runs on the same settings.
            EXPECT_EQ(calibrateLevelBand(settings), levelBandFor(settings));
        }
}

TEST(Levels, AsSettingsDealsWhatTheSettingsDeal)
{
    // Same seed and untouched settings on both sides. The first program keeps the level it was
    // built with, so this also pins that default to dealing as AsSettings does.
    Program plain(std::make_unique<SeededRandomSource>(31));
    Program asSettings(std::make_unique<SeededRandomSource>(31));
    asSettings.level = Level::AsSettings;
    for (int example = 0; example < 20; ++example) {
        newExample(plain);
        newExample(asSettings);
        // Checked after every deal, because one extra draw on either side would put the two random
        // streams out of step for all later examples.
        ASSERT_EQ(plain.progress.code->seed, asSettings.progress.code->seed);
        ASSERT_EQ(plain.state.values, asSettings.state.values);
    }
}

TEST(Levels, ACodePlaysItsOwnExampleWhateverTheLevel)
{
    Program dealt(std::make_unique<SeededRandomSource>(5));
    dealt.settings = {5, 1, 0, 1};
    newExample(dealt);
    const ExampleCode code = *dealt.progress.code;
    for (const LevelInfo& level : kLevels) {
        // Another seed and no settings copied over, so a match can only come from the code.
        Program opened(std::make_unique<SeededRandomSource>(99));
        // Set before opening, so that a level which influenced openExample would show up as
        // different values.
        opened.level = level.level;
        openExample(opened, code);
        EXPECT_EQ(opened.state.values, dealt.state.values) << level.name;
        EXPECT_EQ(opened.state.answer, dealt.state.answer) << level.name;
        EXPECT_EQ(opened.progress.code->seed, code.seed) << level.name;
    }
}

TEST(Levels, ALevelsExampleKeepsItsCode)
{
    Program program(std::make_unique<SeededRandomSource>(8));
    program.settings = {4, 1, 0, 1};
    // The level steers the dealing only. The second program is not told of it and has a different
    // seed, so the code must lead to the finished example by itself.
    program.level = Level::Hard;
    newExample(program);
    Program again(std::make_unique<SeededRandomSource>(1));
    openExample(again, *program.progress.code);
    EXPECT_EQ(again.state.values, program.state.values);
    EXPECT_EQ(again.state.answer, program.state.answer);
}

}  // namespace
}  // namespace zivoka
