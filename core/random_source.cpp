// SPDX-License-Identifier: MIT
// The game's random sources, seeded afresh for every example.
#include "random_source.h"

#include <chrono>

#include <unistd.h>

namespace zivoka {

namespace {

// Every example's draws come from one stream of the generator; the seed picks the example.
constexpr std::uint64_t kExampleStream = 0x5a49564f4b41ULL;  // "ZIVOKA"

std::uint64_t clockTicks()
{
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

// Eight bytes of the system's chance; where it has none to give, the clock
// and the count still make every seed of a run different.
std::uint64_t systemChance()
{
    std::uint64_t chance = 0;
    if (::getentropy(&chance, sizeof chance) != 0)
        return 0;
    return chance;
}

}  // namespace

void ExampleSeededSource::reseed()
{
    seed_ = pinned_ ? *pinned_ : freshSeed();
    pinned_.reset();
    engine_.seed(mixBits(*seed_), kExampleStream);
}

FreshRandomSource::FreshRandomSource() : FreshRandomSource(clockTicks) {}

FreshRandomSource::FreshRandomSource(Clock clock) : clock_(clock), chance_(systemChance()) {}

std::uint64_t FreshRandomSource::freshSeed()
{
    // The clock alone repeats when two examples are asked for within its
    // resolution; the counter makes every seed of a run different, and the
    // chance every run.
    ++reseedCount_;
    return mixBits(clock_() ^ mixBits(chance_ ^ mixBits(reseedCount_))) & kExampleSeedMask;
}

}  // namespace zivoka
