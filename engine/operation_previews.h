// SPDX-License-Identifier: MIT
// The game's rules: which of the six operations the two picked numbers allow,
// and what each would give.
#pragma once

#include "core/operation.h"
#include "core/program.h"

#include <array>
#include <cstdint>
#include <string>

namespace zivoka {

// A is always the first pick and B the second. Every offered result fits in
// 16 bits, so whatever lands on the board can be picked again.
Previews previewOperations(std::int16_t a, std::int16_t b, const Settings& settings);

// Why the operation is not offered for a and b, in words: "Деление нельзя:
// 7 не делится на 2", or that the settings leave it out; empty where it is offered.
std::string refusalWords(std::int16_t a, std::int16_t b, Operation operation, const Settings& settings);

// The previews of the picked numbers, by the settings in play.
void updatePreviews(Program& program);

}  // namespace zivoka
