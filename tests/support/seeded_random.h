// SPDX-License-Identifier: MIT
// A random source that gives the same examples for the same seed, for
// property tests that print the seed of every failure.
#pragma once

#include "core/random_source.h"

#include <cstdint>

namespace zivoka::test {

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : seed_(seed) { engine_.seed(seed, 0); }

    // Every example takes the next stream of the same seed.
    void reseed() override { engine_.seed(seed_, ++examples_); }
    float next() override { return unitFloatFromBits(engine_()); }

    std::uint64_t seed() const { return seed_; }

private:
    Pcg32 engine_;
    std::uint64_t seed_;
    std::uint64_t examples_ = 0;
};

// The seed of a property test: ZIVOKA_TEST_SEED where it is set, so that a
// printed failure can be run again, else the one given.
std::uint64_t testSeed(std::uint64_t fallback);

}  // namespace zivoka::test
