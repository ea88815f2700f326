// SPDX-License-Identifier: MIT
// Multiplication.
#include "multiplication.h"

#include "engine/game_limits.h"

#include <cmath>

namespace zivoka::multiplication {

// The limit is one-sided: a product of any negative size is offered.
OperationPreview preview(std::int64_t a, std::int64_t b)
{
    return offer(a * b <= kResultLimit, static_cast<double>(a * b));
}

std::optional<float> buildStep(float t, float& v, NumberRange, RandomSource&)
{
    const float product = t * v;
    if (std::fabs(product) > static_cast<float>(kResultLimit))
        return std::nullopt;
    return product;
}

// Each value of the smaller side meets only the values of the other whose
// products stay within 16 bits.
void reach(ValueSets& sets, unsigned into, unsigned x, unsigned y)
{
    constexpr int kMin = ValueSets::kMin;
    constexpr int kMax = ValueSets::kMax;
    if (sets.facts(x).count > sets.facts(y).count)
        std::swap(x, y);
    int factors = 0;
    sets.firstIn(x, kMin, kMax, [&](int a) {
        if (++factors % ValueSets::kStepsBetweenChecks == 0 && sets.holdsAll(into, kMin, kResultLimit))
            return true;
        if (a == 0) {
            sets.set(into, 0);
        } else if (a == 1) {
            sets.orShifted(into, sets.bits(y), sets.facts(y).words, 0, kMin, kResultLimit);
        } else if (a == -1) {
            sets.orShifted(into, sets.negated(y), sets.facts(y).negatedWords, 0, kMin, kResultLimit);
        } else {
            const int low = a > 0 ? ceilDiv(kMin, a) : ceilDiv(kResultLimit, a);
            const int high = a > 0 ? floorDiv(kResultLimit, a) : floorDiv(kMin, a);
            sets.forEachIn(y, low, high, [&](int b) { sets.set(into, a * b); });
        }
        return false;
    });
}

std::optional<int> secondOperand(const ValueSets& sets, unsigned y, int a, int value)
{
    if (a == 0)
        return value == 0 ? secondIn(sets, y, ValueSets::kMin, ValueSets::kMax, a, value, preview) : std::nullopt;
    return value % a == 0 ? secondIfGives(sets, y, a, value / a, value, preview) : std::nullopt;
}

std::optional<int> firstOperand(const ValueSets& sets, unsigned x, int b, int value)
{
    if (b != 0)
        return value % b == 0 ? firstIfGives(sets, x, value / b, b, value, preview) : std::nullopt;
    if (value != 0)
        return std::nullopt;
    return sets.firstIn(x, ValueSets::kMin, ValueSets::kMax, [&](int a) { return preview(a, b).offered; });
}

std::string words(float a, float b)
{
    return symbolWords(Operation::Multiply, a, b);
}

std::string refusal(std::int64_t a, std::int64_t b)
{
    return a * b > kResultLimit ? resultAbove(kResultLimit) : resultBelow(kSmallestOperand);
}

}  // namespace zivoka::multiplication
