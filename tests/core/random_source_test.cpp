// SPDX-License-Identifier: MIT
// The random sources: draws in [0, 1) and fresh seeds.
#include "core/random_source.h"

#include <gtest/gtest.h>

#include <vector>

namespace zivoka {
namespace {

// Checks the step from raw bits to a float and the sources that deal draws from a seed. A reseed
// starts a new sequence, next() takes draws from it, and exampleSeed() tells which seed is in use,
// so that the seed can be pinned on another source to repeat the same draws.
TEST(UnitFloat, StaysBelowOneAtTheTopOfTheGeneratorsRange)
{
    EXPECT_EQ(unitFloatFromBits(0u), 0.0f);
    EXPECT_LT(unitFloatFromBits(0xFFFFFFFFu), 1.0f);
    // 16777216 is 2 to the power 24, so this is the largest float below 1.
    EXPECT_EQ(unitFloatFromBits(0xFFFFFFFFu), 1.0f - 1.0f / 16777216.0f);
    // The low byte never counts, so it cannot push a value up to 1.
    EXPECT_EQ(unitFloatFromBits(0xFFFFFF00u), unitFloatFromBits(0xFFFFFFFFu));
}

std::vector<float> firstDraws(RandomSource& random, int count)
{
    std::vector<float> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(random.next());
    return draws;
}

TEST(ClockRandomSource, TwoReseedsInARowGiveDifferentSequences)
{
    ClockRandomSource random;
    random.reseed();
    const auto first = firstDraws(random, 8);
    random.reseed();
    const auto second = firstDraws(random, 8);
    EXPECT_NE(first, second);
}

TEST(ClockRandomSource, EveryDrawIsInTheUnitInterval)
{
    ClockRandomSource random;
    random.reseed();
    for (int i = 0; i < 200000; ++i) {
        const float r = random.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

TEST(ExampleSeeds, APinnedSeedGivesTheSameDrawsOnEverySource)
{
    ClockRandomSource clock;
    clock.reseed();
    const std::uint64_t seed = *clock.exampleSeed();
    EXPECT_LE(seed, kExampleSeedMask);
    const auto drawn = firstDraws(clock, 16);

    SeededRandomSource other(99);
    other.reseed();
    // The sources must differ before the pin, or the match after it would prove nothing.
    EXPECT_NE(firstDraws(other, 16), drawn);
    other.pinNextSeed(seed);
    other.reseed();
    EXPECT_EQ(other.exampleSeed(), seed);
    EXPECT_EQ(firstDraws(other, 16), drawn) << "the seed alone decides the example";
    // The first reseed used up the pin, so this one moves on to another seed.
    other.reseed();
    EXPECT_NE(other.exampleSeed(), seed) << "a pin holds for one example only";
}

TEST(ExampleSeeds, ASeededSourceRepeatsItsRunOfSeeds)
{
    SeededRandomSource first(7);
    SeededRandomSource second(7);
    // Both sources are reseeded in step, so the whole run of seeds is compared and not just its
    // start.
    for (int example = 0; example < 5; ++example) {
        first.reseed();
        second.reseed();
        EXPECT_EQ(first.exampleSeed(), second.exampleSeed());
        EXPECT_EQ(firstDraws(first, 4), firstDraws(second, 4));
    }
}

}  // namespace
}  // namespace zivoka
