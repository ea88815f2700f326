// SPDX-License-Identifier: MIT
// Division.
#include "division.h"

#include "core/texts.h"

#include <cmath>
#include <cstdlib>

namespace zivoka::division {

OperationPreview preview(std::int64_t a, std::int64_t b)
{
    if (b == 0)
        return {};
    const double q = static_cast<double>(a) / static_cast<double>(b);
    return offer(q == std::floor(q), q);
}

std::optional<float> buildStep(float t, float& v, NumberRange, RandomSource&)
{
    if (v == 0.0f)
        return std::nullopt;
    const float q = t / v;
    if (q != std::floor(q))
        return std::nullopt;
    return q;
}

namespace {

// Few dividends: each meets its own divisors.
void divideEachByItsDivisors(ValueSets& sets, unsigned into, unsigned x, unsigned y)
{
    sets.forEachIn(x, ValueSets::kMin, ValueSets::kMax, [&](int a) {
        if (a == 0) {
            if (sets.facts(y).count > (sets.has(y, 0) ? 1 : 0))
                sets.set(into, 0);
            return;
        }
        const int magnitude = std::abs(a);
        for (int d = 1; d * d <= magnitude; ++d) {
            if (magnitude % d != 0)
                continue;
            for (const int divisor : {d, magnitude / d})
                for (const int b : {divisor, -divisor})
                    if (sets.has(y, b) && a / b >= ValueSets::kMin && a / b <= ValueSets::kMax)
                        sets.set(into, a / b);
        }
    });
}

// Many dividends: each divisor meets its multiples among them.
void divideMultiplesOfEachDivisor(ValueSets& sets, unsigned into, unsigned x, unsigned y)
{
    constexpr int kMin = ValueSets::kMin;
    constexpr int kMax = ValueSets::kMax;
    const ValueSets::Facts& dividends = sets.facts(x);
    // Dividing by 1 and -1 gives the most; often all there is to give.
    if (sets.has(y, 1))
        sets.orShifted(into, sets.bits(x), dividends.words, 0, kMin, kMax);
    if (sets.has(y, -1))
        sets.orShifted(into, sets.negated(x), dividends.negatedWords, 0, kMin, kMax);
    int divisors = 0;
    sets.firstIn(y, kMin, kMax, [&](int b) {
        if (std::abs(b) <= 1)
            return false;
        if (++divisors % ValueSets::kStepsBetweenChecks == 0 && sets.holdsAll(into, kMin, kMax))
            return true;
        if (dividends.count <= 65536 / std::abs(b)) {
            sets.forEachIn(x, kMin, kMax, [&](int a) {
                if (a % b == 0)
                    sets.set(into, a / b);
            });
        } else {
            for (int q = ceilDiv(kMin, std::abs(b)); q <= floorDiv(kMax, std::abs(b)); ++q)
                if (sets.has(x, q * std::abs(b)))
                    sets.set(into, b > 0 ? q : -q);
        }
        return false;
    });
}

}  // namespace

void reach(ValueSets& sets, unsigned into, unsigned x, unsigned y)
{
    if (sets.facts(x).count <= 16)
        divideEachByItsDivisors(sets, into, x, y);
    else
        divideMultiplesOfEachDivisor(sets, into, x, y);
}

std::optional<int> secondOperand(const ValueSets& sets, unsigned y, int a, int value)
{
    if (value == 0)
        return a == 0 ? secondIn(sets, y, ValueSets::kMin, ValueSets::kMax, a, value, preview, [](int b) { return b != 0; })
                      : std::nullopt;
    return a % value == 0 ? secondIfGives(sets, y, a, a / value, value, preview) : std::nullopt;
}

std::optional<int> firstOperand(const ValueSets& sets, unsigned x, int b, int value)
{
    return b != 0 ? firstIfGives(sets, x, static_cast<long long>(value) * b, b, value, preview) : std::nullopt;
}

std::string words(float a, float b)
{
    return symbolWords(Operation::Divide, a, b);
}

std::string refusal(std::int64_t a, std::int64_t b)
{
    if (b == 0)
        return texts::kDivisionByZero;
    if (a % b != 0)
        return texts::fill(texts::kNotDivisible, {std::to_string(a), std::to_string(b)});
    return resultAbove(kLargestOperand);  // -32768 / -1
}

}  // namespace zivoka::division
