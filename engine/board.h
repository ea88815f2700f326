// SPDX-License-Identifier: MIT
// Small steps on the board that several procedures share.
#pragma once

#include "core/game_state.h"

#include <cstdint>

namespace zivoka {

// A slot's number as a 16-bit operand, rounded to the nearest whole number,
// ties to even. Board numbers always fit; anything else is held at the nearer bound.
std::int16_t operandOf(const GameState& state, int slot);
std::int16_t operandOf(float value);

// Whether the slot holds the first or the second pick.
bool pickedAsA(const GameState& state, int slot);
bool pickedAsB(const GameState& state, int slot);

}  // namespace zivoka
