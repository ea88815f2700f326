// SPDX-License-Identifier: MIT
// Root.
#include "root.h"

#include "core/number_text.h"
#include "core/texts.h"

#include <array>
#include <cmath>
#include <vector>

namespace zivoka::root {

namespace {

// 2^15 is past 16 bits: beyond this degree only 0 and 1 have roots.
constexpr int kLargestRootDegree = 15;

// roots[degree][t]: what the board's root of t^degree gives, -1 where it
// gives none. The board's own root decides, not arithmetic: a root the
// platform's pow does not give exactly whole is not offered.
using RootTable = std::array<std::vector<int>, kLargestRootDegree + 1>;

RootTable boardRoots()
{
    RootTable roots;
    for (int degree = 2; degree <= kLargestRootDegree; ++degree)
        for (int t = 0; smallPower(t, degree) <= ValueSets::kMax; ++t) {
            const OperationPreview p = preview(smallPower(t, degree), degree);
            roots[static_cast<std::size_t>(degree)].push_back(p.offered ? static_cast<int>(p.result) : -1);
        }
    return roots;
}

// Worked out once: it depends on nothing but the platform's arithmetic.
const RootTable& rootsOfPowers()
{
    static const RootTable roots = boardRoots();
    return roots;
}

}  // namespace

// No tolerance: a root the platform's pow does not give exactly whole is not offered.
OperationPreview preview(std::int64_t a, std::int64_t b)
{
    if (a < 0 || b < 1)
        return {};
    const double q = std::pow(static_cast<double>(a), 1.0 / static_cast<double>(b));
    return offer(q == std::floor(q), q);
}

std::optional<float> buildStep(float t, float& v, NumberRange, RandomSource&)
{
    if (t < 0.0f || v <= 0.0f)
        return std::nullopt;
    const double q = std::pow(static_cast<double>(t), 1.0 / static_cast<double>(v));
    if (q != std::floor(q))
        return std::nullopt;
    return static_cast<float>(q);
}

void reach(ValueSets& sets, unsigned into, unsigned x, unsigned y)
{
    if (sets.has(y, 1))
        sets.orShifted(into, sets.bits(x), sets.facts(x).words, 0, 0, ValueSets::kMax);
    const RootTable& table = rootsOfPowers();
    sets.forEachIn(y, 2, kLargestRootDegree, [&](int b) {
        const std::vector<int>& roots = table[static_cast<std::size_t>(b)];
        for (std::size_t t = 0; t < roots.size(); ++t)
            if (roots[t] >= 0 && sets.has(x, static_cast<int>(smallPower(static_cast<int>(t), b))))
                sets.set(into, roots[t]);
    });
    if (sets.firstIn(y, kLargestRootDegree + 1, ValueSets::kMax, [](int) { return true; })) {
        if (sets.has(x, 0))
            sets.set(into, 0);
        if (sets.has(x, 1))
            sets.set(into, 1);
    }
}

std::optional<int> secondOperand(const ValueSets& sets, unsigned y, int a, int value)
{
    if (a < 0)
        return std::nullopt;
    if (const auto b = secondIn(sets, y, 1, kLargestRootDegree, a, value, preview))
        return b;
    if (a <= 1 && value == a)
        return secondIn(sets, y, kLargestRootDegree + 1, ValueSets::kMax, a, value, preview);
    return std::nullopt;
}

std::optional<int> firstOperand(const ValueSets& sets, unsigned x, int b, int value)
{
    if (b < 1 || value < 0)
        return std::nullopt;
    if (b == 1)
        return firstIfGives(sets, x, value, b, value, preview);
    if (b <= kLargestRootDegree)
        return firstIfGives(sets, x, smallPower(value, b), b, value, preview);
    return value <= 1 ? firstIfGives(sets, x, value, b, value, preview) : std::nullopt;
}

std::string words(float a, float b)
{
    return texts::kRootWords + numberText(b) + texts::kRootOfWords + numberText(a);
}

std::string refusal(std::int64_t a, std::int64_t b)
{
    if (a < 0)
        return texts::kRootOfNegative;
    if (b < 1)
        return texts::kRootDegreeBelowOne;
    return texts::fill(texts::kRootNotWhole, {std::to_string(a), std::to_string(b)});
}

}  // namespace zivoka::root
