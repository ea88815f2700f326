// SPDX-License-Identifier: MIT
// Division: a ÷ b, where the quotient is whole.
#pragma once

#include "operation_rules.h"

namespace zivoka::division {

OperationPreview preview(std::int64_t a, std::int64_t b);
std::optional<float> buildStep(float t, float& v, NumberRange range, RandomSource& random);
void reach(ValueSets& sets, unsigned into, unsigned x, unsigned y);
std::optional<int> secondOperand(const ValueSets& sets, unsigned y, int a, int value);
std::optional<int> firstOperand(const ValueSets& sets, unsigned x, int b, int value);
std::string words(float a, float b);
std::string refusal(std::int64_t a, std::int64_t b);

inline constexpr OperationRules kRules{Operation::Divide, preview,       buildStep,    Operands::Ordered,
                                       reach,          secondOperand, firstOperand, words, refusal};

}  // namespace zivoka::division
