// SPDX-License-Identifier: MIT
// Subtraction.
#include "subtraction.h"

#include "engine/game_limits.h"

namespace zivoka::subtraction {

// The limit is one-sided: a difference of any positive size is offered.
OperationPreview preview(std::int64_t a, std::int64_t b)
{
    return offer(a - b >= -kResultLimit, static_cast<double>(a - b));
}

std::optional<float> buildStep(float t, float& v, NumberRange, RandomSource&)
{
    const float difference = t - v;
    if (difference < -static_cast<float>(kResultLimit))
        return std::nullopt;
    return difference;
}

// From the side with fewer values: a + (-b) shifts the negated set of y by
// each a; else each b shifts x down.
void reach(ValueSets& sets, unsigned into, unsigned x, unsigned y)
{
    constexpr int kMin = ValueSets::kMin;
    constexpr int kMax = ValueSets::kMax;
    int shifts = 0;
    const auto filled = [&] {
        return ++shifts % ValueSets::kStepsBetweenChecks == 0 && sets.holdsAll(into, -kResultLimit, kMax);
    };
    if (sets.facts(x).count <= sets.facts(y).count) {
        // -(-32768) is past 16 bits, so that one b is shifted on its own.
        if (sets.has(y, kMin))
            sets.orShifted(into, sets.bits(x), sets.facts(x).words, -kMin, -kResultLimit, kMax);
        sets.firstIn(x, kMin, kMax, [&](int a) {
            sets.orShifted(into, sets.negated(y), sets.facts(y).negatedWords, a, -kResultLimit, kMax);
            return filled();
        });
    } else {
        sets.firstIn(y, kMin, kMax, [&](int b) {
            sets.orShifted(into, sets.bits(x), sets.facts(x).words, -b, -kResultLimit, kMax);
            return filled();
        });
    }
}

std::optional<int> secondOperand(const ValueSets& sets, unsigned y, int a, int value)
{
    return secondIfGives(sets, y, a, static_cast<long long>(a) - value, value, preview);
}

std::optional<int> firstOperand(const ValueSets& sets, unsigned x, int b, int value)
{
    return firstIfGives(sets, x, static_cast<long long>(value) + b, b, value, preview);
}

std::string words(float a, float b)
{
    return symbolWords(Operation::Subtract, a, b);
}

std::string refusal(std::int64_t a, std::int64_t b)
{
    return a - b < -kResultLimit ? resultBelow(-kResultLimit) : resultAbove(kLargestOperand);
}

}  // namespace zivoka::subtraction
