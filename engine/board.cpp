// SPDX-License-Identifier: MIT
// Shared steps on the board.
#include "board.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zivoka {

// Reads board numbers as 16-bit operands and tells which pick a slot holds.
std::int16_t operandOf(float value)
{
    constexpr double lowest = std::numeric_limits<std::int16_t>::min();
    constexpr double highest = std::numeric_limits<std::int16_t>::max();
    // Clamping precedes the cast, since converting an out-of-range value is undefined; 40000
    // becomes 32767.
    return static_cast<std::int16_t>(std::clamp(std::nearbyint(static_cast<double>(value)), lowest, highest));
}

std::int16_t operandOf(const GameState& state, int slot)
{
    return operandOf(state.values[static_cast<std::size_t>(slot)]);
}

bool pickedAsA(const GameState& state, int slot)
{
    return state.pickState != PickState::NothingPicked && state.slotA == slot;
}

bool pickedAsB(const GameState& state, int slot)
{
    // slotB counts only once both are picked, so a leftover index marks nothing.
    return state.pickState == PickState::BothPicked && state.slotB == slot;
}

}  // namespace zivoka
