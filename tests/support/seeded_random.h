// SPDX-License-Identifier: MIT
// Seeds for property tests, printed with every failure and settable to run one again.
#pragma once

#include "core/random_source.h"

#include <cstdint>

namespace zivoka::test {

using SeededRandom = SeededRandomSource;

// The seed of a property test: ZIVOKA_TEST_SEED where it is set, so that a
// printed failure can be run again, else the one given.
std::uint64_t testSeed(std::uint64_t fallback);

}  // namespace zivoka::test
