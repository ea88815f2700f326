// SPDX-License-Identifier: MIT
// Power.
#include "power.h"

#include "core/number_text.h"
#include "core/texts.h"
#include "engine/game_limits.h"

#include <cmath>
#include <cstdlib>

namespace zivoka::power {

namespace {

// The exponent is kept small unless the base makes any exponent harmless.
bool exponentRuleHolds(std::int64_t a, std::int64_t b)
{
    return std::llabs(a) == 1 || (a == 0 && b > 0) || (b >= 1 && b <= kPowerExponentCap);
}

}  // namespace

OperationPreview preview(std::int64_t a, std::int64_t b)
{
    if (!exponentRuleHolds(a, b))
        return {};
    const double p = std::pow(static_cast<double>(a), static_cast<double>(b));
    return offer(std::fabs(p) <= static_cast<double>(kResultLimit), p);
}

// Exponents are drawn small enough that a power of anything above 1 can
// still pass the size test; a base of 1 or -1 takes any exponent.
std::optional<float> buildStep(float t, float& v, NumberRange range, RandomSource& random)
{
    if (v <= 0.0f)
        return std::nullopt;
    if (std::fabs(t) == 1.0f)
        v = static_cast<float>(drawBelow(random, range.rangeMax) + 1);
    else if (std::fabs(t) > 1.0f)
        v = static_cast<float>(drawBelow(random, kPowerExponentCap) + 1);
    const double p = std::pow(static_cast<double>(t), static_cast<double>(v));
    if (std::fabs(p) > static_cast<double>(static_cast<float>(kResultLimit)))
        return std::nullopt;
    return static_cast<float>(p);
}

// Any exponent for a base of 1 or -1, any positive one for 0, otherwise
// exponents 1 to the cap; the result within the limit either way.
void reach(ValueSets& sets, unsigned into, unsigned x, unsigned y)
{
    const ValueSets::Facts& exponents = sets.facts(y);
    if (sets.has(x, 1))
        sets.set(into, 1);
    if (sets.has(x, -1)) {
        if (exponents.hasEven)
            sets.set(into, 1);
        if (exponents.hasOdd)
            sets.set(into, -1);
    }
    if (sets.has(x, 0) && exponents.hasPositive)
        sets.set(into, 0);
    sets.forEachIn(y, 1, kPowerExponentCap, [&](int b) {
        if (b == 1) {
            sets.orShifted(into, sets.bits(x), sets.facts(x).words, 0, -kResultLimit, kResultLimit);
            return;
        }
        // Past 100 in size, even a square is past the limit.
        sets.forEachIn(x, -100, 100, [&](int a) {
            const long long p = smallPower(a, b);
            if (std::llabs(p) <= kResultLimit)
                sets.set(into, static_cast<int>(p));
        });
    });
}

// Bases of 1, -1 and 0 take exponents of any size; the others 1 to the cap.
std::optional<int> secondOperand(const ValueSets& sets, unsigned y, int a, int value)
{
    constexpr int kMin = ValueSets::kMin;
    constexpr int kMax = ValueSets::kMax;
    if (a == 1)
        return value == 1 ? secondIn(sets, y, kMin, kMax, a, value, preview) : std::nullopt;
    if (a == -1)
        return std::abs(value) == 1
                   ? secondIn(sets, y, kMin, kMax, a, value, preview, [&](int b) { return (b % 2 == 0) == (value == 1); })
                   : std::nullopt;
    if (a == 0)
        return value == 0 ? secondIn(sets, y, 1, kMax, a, value, preview) : std::nullopt;
    return secondIn(sets, y, 1, kPowerExponentCap, a, value, preview);
}

std::optional<int> firstOperand(const ValueSets& sets, unsigned x, int b, int value)
{
    for (const int base : {1, -1, 0})
        if (const auto a = firstIfGives(sets, x, base, b, value, preview))
            return a;
    if (b < 2 || b > kPowerExponentCap)
        return b == 1 ? firstIfGives(sets, x, value, b, value, preview) : std::nullopt;
    // The whole b-th roots of the value, found near the real one.
    const long long near = std::llround(std::pow(std::fabs(static_cast<double>(value)), 1.0 / b));
    for (long long r = std::max(0LL, near - 1); r <= near + 1; ++r)
        for (const long long a : {r, -r})
            if (const auto found = firstIfGives(sets, x, a, b, value, preview))
                return found;
    return std::nullopt;
}

std::string words(float a, float b)
{
    return numberText(a) + texts::kPowerWords + operandWords(b);
}

std::string refusal(std::int64_t a, std::int64_t b)
{
    if (!exponentRuleHolds(a, b))
        return b < 1 ? texts::kExponentBelowOne : texts::fill(texts::kExponentAbove, {std::to_string(kPowerExponentCap)});
    return preview(a, b).offered ? std::string() : (a > 0 || b % 2 == 0 ? resultAbove(kResultLimit) : resultBelow(-kResultLimit));
}

}  // namespace zivoka::power
