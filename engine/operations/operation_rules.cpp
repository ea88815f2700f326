// SPDX-License-Identifier: MIT
// Helpers the operations' units share.
#include "operation_rules.h"

#include "core/number_text.h"
#include "core/texts.h"

#include <cstdlib>
#include <limits>

namespace zivoka {

namespace {

// Sums, differences and products are formed wider than 16 bits, and a result
// that does not fit is not offered, whatever the game's own limits say.
bool fitsOperand(double value)
{
    return value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max();
}

}  // namespace

OperationPreview offer(bool offered, double result)
{
    return offered && fitsOperand(result) ? OperationPreview{true, result} : OperationPreview{};
}

std::string operandWords(float value)
{
    const std::string text = numberText(value);
    return value < 0 ? "(" + text + ")" : text;
}

std::string symbolWords(Operation operation, float a, float b)
{
    return numberText(a) + " " + std::string(infoOf(operation).symbol) + " " + operandWords(b);
}

std::string resultAbove(long long limit)
{
    return texts::fill(texts::kResultAbove, {std::to_string(limit)});
}

std::string resultBelow(long long limit)
{
    return texts::fill(texts::kResultBelow, {std::to_string(limit)});
}

long long smallPower(int x, int y)
{
    long long p = 1;
    for (int i = 0; i < y; ++i) {
        p *= x;
        if (std::llabs(p) > ValueSets::kMax)
            return ValueSets::kMax + 1LL;
    }
    return p;
}

int floorDiv(int a, int b)
{
    const int q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

int ceilDiv(int a, int b)
{
    return -floorDiv(-a, b);
}

namespace {

bool inRange(long long value)
{
    return value >= ValueSets::kMin && value <= ValueSets::kMax;
}

bool gives(long long a, long long b, int value, PreviewRule rule)
{
    const OperationPreview p = rule(a, b);
    return p.offered && p.result == value;
}

}  // namespace

std::optional<int> secondIfGives(const ValueSets& sets, unsigned y, int a, long long b, int value, PreviewRule rule)
{
    if (!inRange(b) || !sets.has(y, static_cast<int>(b)) || !gives(a, b, value, rule))
        return std::nullopt;
    return static_cast<int>(b);
}

std::optional<int> firstIfGives(const ValueSets& sets, unsigned x, long long a, int b, int value, PreviewRule rule)
{
    if (!inRange(a) || !sets.has(x, static_cast<int>(a)) || !gives(a, b, value, rule))
        return std::nullopt;
    return static_cast<int>(a);
}

}  // namespace zivoka
