// SPDX-License-Identifier: MIT
// Addition.
#include "addition.h"

#include "engine/game_limits.h"

namespace zivoka::addition {

// The limit is one-sided: a sum of any negative size is offered.
OperationPreview preview(std::int64_t a, std::int64_t b)
{
    return offer(a + b <= kResultLimit, static_cast<double>(a + b));
}

std::optional<float> buildStep(float t, float& v, NumberRange, RandomSource&)
{
    const float sum = t + v;
    if (sum > static_cast<float>(kResultLimit))
        return std::nullopt;
    return sum;
}

// The smaller side's values each shift the other side.
void reach(ValueSets& sets, unsigned into, unsigned x, unsigned y)
{
    if (sets.facts(x).count > sets.facts(y).count)
        std::swap(x, y);
    int shifts = 0;
    sets.firstIn(x, ValueSets::kMin, ValueSets::kMax, [&](int a) {
        sets.orShifted(into, sets.bits(y), sets.facts(y).words, a, ValueSets::kMin, kResultLimit);
        return ++shifts % ValueSets::kStepsBetweenChecks == 0 && sets.holdsAll(into, ValueSets::kMin, kResultLimit);
    });
}

std::optional<int> secondOperand(const ValueSets& sets, unsigned y, int a, int value)
{
    return secondIfGives(sets, y, a, static_cast<long long>(value) - a, value, preview);
}

std::optional<int> firstOperand(const ValueSets& sets, unsigned x, int b, int value)
{
    return firstIfGives(sets, x, static_cast<long long>(value) - b, b, value, preview);
}

std::string words(float a, float b)
{
    return symbolWords(Operation::Add, a, b);
}

std::string refusal(std::int64_t a, std::int64_t b)
{
    return a + b > kResultLimit ? resultAbove(kResultLimit) : resultBelow(kSmallestOperand);
}

}  // namespace zivoka::addition
