// SPDX-License-Identifier: MIT
// The random sources: draws in [0, 1) and fresh seeds.
#include "core/random_source.h"

#include <gtest/gtest.h>

#include <vector>

namespace zivoka {
namespace {

TEST(UnitFloat, StaysBelowOneAtTheTopOfTheGeneratorsRange)
{
    EXPECT_EQ(unitFloatFromBits(0u), 0.0f);
    EXPECT_LT(unitFloatFromBits(0xFFFFFFFFu), 1.0f);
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

}  // namespace
}  // namespace zivoka
