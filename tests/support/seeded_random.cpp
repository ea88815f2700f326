// SPDX-License-Identifier: MIT
// The seed of a property test.
#include "support/seeded_random.h"

#include <cstdlib>
#include <string>

namespace zivoka::test {

std::uint64_t testSeed(std::uint64_t fallback)
{
    const char* wanted = std::getenv("ZIVOKA_TEST_SEED");
    if (wanted == nullptr || *wanted == '\0')
        return fallback;
    return std::stoull(wanted);
}

}  // namespace zivoka::test
