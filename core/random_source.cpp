// SPDX-License-Identifier: MIT
// The game's random source, seeded afresh for every example.
#include "random_source.h"

#include <chrono>

namespace zivoka {

namespace {

// SplitMix64 finaliser: spreads nearby clock readings and counters over the whole seed.
std::uint64_t mix(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

}  // namespace

void ClockRandomSource::reseed()
{
    // The clock alone repeats when two examples are asked for within its
    // resolution; the counter makes every seed of a run different.
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    ++reseedCount_;
    engine_.seed(mix(static_cast<std::uint64_t>(ticks) ^ mix(reseedCount_)), reseedCount_);
}

}  // namespace zivoka
