// SPDX-License-Identifier: MIT
// Building a new example backwards: numbers first, the answer chained from
// them, then the numbers shuffled onto the board.
#pragma once

#include "core/program.h"

#include <cstdint>
#include <optional>

namespace zivoka {

struct NumberRange {
    std::int16_t rangeMin;
    std::int16_t rangeMax;
};

NumberRange rangeFor(std::uint8_t rangeIndex);

// Operation codes of the chain.
enum OpCode : int { OpAdd = 1, OpSubtract, OpMultiply, OpDivide, OpPower, OpRoot };

// Tries operation opCode on the running answer t and the drawn number v.
// The power rule may redraw v, which then stays redrawn even on rejection.
// Empty when the operation is rejected.
std::optional<float> tryOperation(int opCode, float t, float& v, const Settings& settings,
                                  NumberRange range, RandomSource& random);

// Discards the example in play and puts a new one on the game panel.
void newExample(Program& program);

}  // namespace zivoka
