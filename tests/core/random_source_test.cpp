// SPDX-License-Identifier: MIT
// The random sources: draws in [0, 1) and fresh seeds.
#include "core/random_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zivoka {
namespace {

// The rules checked here: all-zero bits give exactly 0, the largest word stays below 1, and the
// low eight bits have no effect on the result.
TEST(UnitFloat, StaysBelowOneAtTheTopOfTheGeneratorsRange)
{
    EXPECT_EQ(unitFloatFromBits(0u), 0.0f);
    EXPECT_LT(unitFloatFromBits(0xFFFFFFFFu), 1.0f);
    // 16777216 is 2^24, and the top 24 bits of the word give 0xFFFFFF / 2^24 = 1 − 1/2^24, the
    // largest float below 1. Converting all 32 bits to a float would round up to 2^32 and yield
    // exactly 1.
    EXPECT_EQ(unitFloatFromBits(0xFFFFFFFFu), 1.0f - 1.0f / 16777216.0f);
    // The low byte never counts, so it cannot push a value up to 1.
    EXPECT_EQ(unitFloatFromBits(0xFFFFFF00u), unitFloatFromBits(0xFFFFFFFFu));
}

// Takes the source by reference, so the draws move it forward; callers reseed before each call to
// start from the head of a sequence.
std::vector<float> firstDraws(RandomSource& random, int count)
{
    std::vector<float> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(random.next());
    return draws;
}

TEST(FreshRandomSource, TwoReseedsInARowGiveDifferentSequences)
{
    FreshRandomSource random;
    random.reseed();
    const auto first = firstDraws(random, 8);
    random.reseed();
    const auto second = firstDraws(random, 8);
    EXPECT_NE(first, second);
}

// Two games started at the same moment, as two pages whose clocks count from
// their load: the same clock, and still different examples.
TEST(FreshRandomSource, TwoGamesOnTheSameClockGetDifferentExamples)
{
    // The clock returns 300 on each call, so it cannot be what tells the eight seeds apart.
    constexpr FreshRandomSource::Clock kStoppedClock = [] { return std::uint64_t{300}; };
    std::vector<std::uint64_t> seeds;
    for (int game = 0; game < 8; ++game) {
        FreshRandomSource random(kStoppedClock);
        random.reseed();
        seeds.push_back(*random.exampleSeed());
    }
    // adjacent_find sees only neighbours, so equal seeds must first be sorted next to each other.
    std::sort(seeds.begin(), seeds.end());
    EXPECT_EQ(std::adjacent_find(seeds.begin(), seeds.end()), seeds.end()) << "two of eight games got one example";
}

TEST(FreshRandomSource, EveryDrawIsInTheUnitInterval)
{
    FreshRandomSource random;
    random.reseed();
    for (int i = 0; i < 200000; ++i) {
        const float r = random.next();
        // ASSERT stops at the first bad draw instead of logging up to 200000 of them.
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

TEST(ExampleSeeds, APinnedSeedGivesTheSameDrawsOnEverySource)
{
    FreshRandomSource clock;
    clock.reseed();
    const std::uint64_t seed = *clock.exampleSeed();
    EXPECT_LE(seed, kExampleSeedMask);
    const auto drawn = firstDraws(clock, 16);

    SeededRandomSource other(99);
    other.reseed();
    // Shows that the seed 99 leads elsewhere by itself, so the match below must come from the pin.
    EXPECT_NE(firstDraws(other, 16), drawn);
    other.pinNextSeed(seed);
    other.reseed();
    EXPECT_EQ(other.exampleSeed(), seed);
    EXPECT_EQ(firstDraws(other, 16), drawn) << "the seed alone decides the example";
    other.reseed();
    EXPECT_NE(other.exampleSeed(), seed) << "a pin holds for one example only";
}

TEST(ExampleSeeds, ASeededSourceRepeatsItsRunOfSeeds)
{
    SeededRandomSource first(7);
    SeededRandomSource second(7);
    // Both sources take four draws between reseeds, so seeds and draws are compared at the same
    // point of each run.
    for (int example = 0; example < 5; ++example) {
        first.reseed();
        second.reseed();
        EXPECT_EQ(first.exampleSeed(), second.exampleSeed());
        EXPECT_EQ(firstDraws(first, 4), firstDraws(second, 4));
    }
}

}  // namespace
}  // namespace zivoka
