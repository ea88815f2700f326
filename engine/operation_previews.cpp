// SPDX-License-Identifier: MIT
// The six operations on the picked numbers.
#include "operation_previews.h"

#include "core/number_text.h"
#include "game_limits.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace zivoka {

namespace {

constexpr std::int64_t kLimit = kResultLimit;

// Sums, differences and products are formed wider than 16 bits, and a result
// that does not fit is not offered, whatever the game's own limits say.
bool fitsOperand(double value)
{
    return value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max();
}

OperationPreview offer(bool offered, double result)
{
    return offered && fitsOperand(result) ? OperationPreview{true, result} : OperationPreview{};
}

OperationPreview previewDivide(std::int64_t a, std::int64_t b)
{
    if (b == 0)
        return {};
    const double q = static_cast<double>(a) / static_cast<double>(b);
    return offer(q == std::floor(q), q);
}

// The exponent is kept small unless the base makes any exponent harmless.
bool exponentRuleHolds(std::int64_t a, std::int64_t b)
{
    return std::llabs(a) == 1 || (a == 0 && b > 0) || (b >= 1 && b <= kPowerExponentCap);
}

OperationPreview previewPower(std::int64_t a, std::int64_t b)
{
    if (!exponentRuleHolds(a, b))
        return {};
    const double p = std::pow(static_cast<double>(a), static_cast<double>(b));
    return offer(std::fabs(p) <= static_cast<double>(kLimit), p);
}

OperationPreview previewRoot(std::int64_t a, std::int64_t b)
{
    if (a < 0 || b < 1)
        return {};
    // No tolerance: a root the platform's pow does not give exactly whole is not offered.
    const double q = std::pow(static_cast<double>(a), 1.0 / static_cast<double>(b));
    return offer(q == std::floor(q), q);
}

// The limits are one-sided: a small sum, a large difference and a product
// of any negative size are all offered.
OperationPreview previewOne(Operation operation, std::int64_t a, std::int64_t b)
{
    switch (operation) {
    case Operation::Add: return offer(a + b <= kLimit, static_cast<double>(a + b));
    case Operation::Subtract: return offer(a - b >= -kLimit, static_cast<double>(a - b));
    case Operation::Multiply: return offer(a * b <= kLimit, static_cast<double>(a * b));
    case Operation::Divide: return previewDivide(a, b);
    case Operation::Power: return previewPower(a, b);
    case Operation::Root: return previewRoot(a, b);
    }
    return {};
}

}  // namespace

Previews previewOperations(std::int16_t a, std::int16_t b, const Settings& settings)
{
    Previews previews{};
    for (const OperationInfo& info : kOperations)
        if (operationAllowed(settings, info.operation))
            previews[static_cast<std::size_t>(indexOf(info.operation))] = previewOne(info.operation, a, b);
    return previews;
}

void updatePreviews(Program& program)
{
    GameState& state = program.state;
    state.previews = previewOperations(state.operandA, state.operandB, program.settings);
}

}  // namespace zivoka
