// SPDX-License-Identifier: MIT
// The game's random sources, seeded afresh for every example.
#include "random_source.h"

#include <chrono>

namespace zivoka {

namespace {

// Every example's draws come from one stream of the generator; the seed picks the example.
constexpr std::uint64_t kExampleStream = 0x5a49564f4b41ULL;  // "ZIVOKA"

}  // namespace

void ExampleSeededSource::reseed()
{
    seed_ = pinned_ ? *pinned_ : freshSeed();
    pinned_.reset();
    engine_.seed(mixBits(*seed_), kExampleStream);
}

std::uint64_t ClockRandomSource::freshSeed()
{
    // The clock alone repeats when two examples are asked for within its
    // resolution; the counter makes every seed of a run different.
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    ++reseedCount_;
    return mixBits(static_cast<std::uint64_t>(ticks) ^ mixBits(reseedCount_)) & kExampleSeedMask;
}

}  // namespace zivoka
