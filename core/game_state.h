// SPDX-License-Identifier: MIT
// The running example: the numbers on the board, the answer and the player's picks.
#pragma once

#include "operation.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zivoka {

// What an operation would give the two picked numbers, where the rules offer it.
struct OperationPreview {
    bool offered = false;
    double result = 0.0;  // meaningful only when offered

    bool operator==(const OperationPreview&) const = default;
};

using Previews = std::array<OperationPreview, kOperationCount>;

constexpr const OperationPreview& previewOf(const Previews& previews, Operation operation)
{
    return previews[static_cast<std::size_t>(indexOf(operation))];
}

enum class PickState : std::uint8_t { NothingPicked = 0, APicked = 1, BothPicked = 2 };

struct GameState {
    // The number in each slot, 0 to 9.
    std::array<float, kMaxNumberCount> values{};
    float answer = 0.0f;
    std::uint8_t remaining = 0;
    PickState pickState = PickState::NothingPicked;
    std::int16_t operandA = 0;
    std::int16_t operandB = 0;
    std::int16_t slotA = 0;
    std::int16_t slotB = 0;
    // While both are picked: what each operation would give them.
    Previews previews{};
    // The slots the example was dealt to; none before the first example.
    std::uint8_t boardCount = 0;
};

// One link of the chain an example was built from: the number as it stands
// on the board, the operation that folded it into the answer (none for the
// first number) and the answer so far.
struct ChainStep {
    float number = 0.0f;
    std::optional<Operation> operation;
    float result = 0.0f;
};

using ExampleChain = std::vector<ChainStep>;

}  // namespace zivoka
