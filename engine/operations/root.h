// SPDX-License-Identifier: MIT
// Root: the b-th root of a, where the board's arithmetic gives it whole.
#pragma once

#include "operation_rules.h"

namespace zivoka::root {

OperationPreview preview(std::int64_t a, std::int64_t b);
std::optional<float> buildStep(float t, float& v, NumberRange range, RandomSource& random);
void reach(ValueSets& sets, unsigned into, unsigned x, unsigned y);
std::optional<int> secondOperand(const ValueSets& sets, unsigned y, int a, int value);
std::optional<int> firstOperand(const ValueSets& sets, unsigned x, int b, int value);
std::string words(float a, float b);
std::string refusal(std::int64_t a, std::int64_t b);

inline constexpr OperationRules kRules{Operation::Root, preview,       buildStep,    Operands::Ordered,
                                       reach,          secondOperand, firstOperand, words, refusal};

}  // namespace zivoka::root
