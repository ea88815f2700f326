// SPDX-License-Identifier: MIT
// The game's rules: which of the six operations the two picked numbers allow,
// and what each would give.
#pragma once

#include "core/operation.h"
#include "core/program.h"

#include <array>
#include <cstdint>

namespace zivoka {

struct OperationPreview {
    bool offered = false;
    double result = 0.0;  // meaningful only when offered
};

using Previews = std::array<OperationPreview, kOperationCount>;

constexpr const OperationPreview& previewOf(const Previews& previews, Operation operation)
{
    return previews[static_cast<std::size_t>(indexOf(operation))];
}

// A is always the first pick and B the second. Every offered result fits in
// 16 bits, so whatever lands on the board can be picked again.
Previews previewOperations(std::int16_t a, std::int16_t b, const Settings& settings);

// Shows each preview's result, or "X", and enables exactly the offered operations.
void updatePreviews(Program& program);

}  // namespace zivoka
