// SPDX-License-Identifier: MIT
// The rules an example is built by.
#include "chain_rules.h"

#include "game_limits.h"

#include <cmath>

namespace zivoka {

namespace {

constexpr float kLimit = static_cast<float>(kResultLimit);  // compared in single precision

std::optional<float> tryPower(float t, float& v, NumberRange range, RandomSource& random)
{
    if (v <= 0.0f)
        return std::nullopt;
    // Exponents are kept small enough that a power of anything above 1 can
    // still pass the size test; a base of 1 or -1 takes any exponent.
    if (std::fabs(t) == 1.0f)
        v = static_cast<float>(drawBelow(random, range.rangeMax) + 1);
    else if (std::fabs(t) > 1.0f)
        v = static_cast<float>(drawBelow(random, kPowerExponentCap) + 1);
    const double p = std::pow(static_cast<double>(t), static_cast<double>(v));
    if (std::fabs(p) > static_cast<double>(kLimit))
        return std::nullopt;
    return static_cast<float>(p);
}

std::optional<float> tryRoot(float t, float v)
{
    if (t < 0.0f || v <= 0.0f)
        return std::nullopt;
    const double q = std::pow(static_cast<double>(t), 1.0 / static_cast<double>(v));
    if (q != std::floor(q))
        return std::nullopt;
    return static_cast<float>(q);
}

std::optional<float> tryDivide(float t, float v)
{
    if (v == 0.0f)
        return std::nullopt;
    const float q = t / v;
    if (q != std::floor(q))
        return std::nullopt;
    return q;
}

}  // namespace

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
    switch (operation) {
    case Operation::Add: {
        const float sum = t + v;
        return sum > kLimit ? std::nullopt : std::optional<float>(sum);
    }
    case Operation::Subtract: {
        const float difference = t - v;
        return difference < -kLimit ? std::nullopt : std::optional<float>(difference);
    }
    case Operation::Multiply: {
        const float product = t * v;
        return std::fabs(product) > kLimit ? std::nullopt : std::optional<float>(product);
    }
    case Operation::Divide: return tryDivide(t, v);
    case Operation::Power: return tryPower(t, v, range, random);
    case Operation::Root: return tryRoot(t, v);
    }
    return std::nullopt;
}

}  // namespace zivoka
