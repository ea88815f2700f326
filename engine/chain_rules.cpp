// SPDX-License-Identifier: MIT
// The rules an example is built by.
#include "chain_rules.h"

#include "operations/operation_table.h"

#include <cmath>

namespace zivoka {

NumberRange rangeFor(std::uint8_t rangeIndex)
{
    switch (rangeIndex) {
    case 0:
        return {-10, 10};
    case 2:
        return {-100, 100};
    default:
        return {-50, 50};
    }
}

// The product is formed exactly in double precision: a single-precision r
// times a small whole factor always fits.
int drawBelow(RandomSource& random, int factor)
{
    const double r = random.next();
    return static_cast<int>(std::floor(static_cast<double>(factor) * r));
}

// The draw has never reached rangeMin itself.
float drawNumber(RandomSource& random, NumberRange range)
{
    return static_cast<float>(drawBelow(random, 2 * range.rangeMax) + 1 + range.rangeMin);
}

std::optional<float> tryOperation(Operation operation, float t, float& v, const Settings& settings,
                                  NumberRange range, RandomSource& random)
{
    if (!operationAllowed(settings, operation))
        return std::nullopt;
    return rulesOf(operation).buildStep(t, v, range, random);
}

}  // namespace zivoka
