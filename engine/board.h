// SPDX-License-Identifier: MIT
// Small steps on the game panel that several procedures share.
#pragma once

#include "core/operation.h"
#include "core/program.h"

#include <cstdint>

namespace zivoka {

inline constexpr const char* kFreeMark = ">";
inline constexpr const char* kMarkA = "A";
inline constexpr const char* kMarkB = "B";

// Every operation button disabled, every preview empty.
void clearOperationRow(ControlSurface& surface);
// The free mark on the first count slots, hidden ones included.
void markAllFree(ControlSurface& surface, int count);
// A slot's number as a 16-bit operand, rounded to the nearest whole number,
// ties to even. Board numbers always fit; anything else is held at the nearer bound.
std::int16_t operandOf(const GameState& state, int slot);
std::int16_t operandOf(float value);

}  // namespace zivoka
