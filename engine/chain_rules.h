// SPDX-License-Identifier: MIT
// The rules an example is built by: each operation tried on the running
// answer and a drawn number, in single precision, within the game's limits.
#pragma once

#include "core/operation.h"
#include "core/random_source.h"
#include "core/settings.h"

#include <cstdint>
#include <optional>

namespace zivoka {

struct NumberRange {
    std::int16_t rangeMin;
    std::int16_t rangeMax;
};

NumberRange rangeFor(std::uint8_t rangeIndex);

// floor(factor * r) for the next draw r.
int drawBelow(RandomSource& random, int factor);
// A whole number from rangeMin + 1 to rangeMax.
float drawNumber(RandomSource& random, NumberRange range);

// Tries the operation on the running answer t and the drawn number v.
// The power rule may redraw v, which then stays redrawn even on rejection.
// Empty when the operation is rejected.
std::optional<float> tryOperation(Operation operation, float t, float& v, const Settings& settings,
                                  NumberRange range, RandomSource& random);

}  // namespace zivoka
