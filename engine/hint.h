// SPDX-License-Identifier: MIT
// A hint: the next step from the board as it is, found by the solver.
#pragma once

#include "core/program.h"
#include "solver.h"

#include <string>
#include <vector>

namespace zivoka {

// The numbers still on the board, slot by slot.
std::vector<float> liveNumbers(const Program& program);

// What the solver makes of the board, in the player's words.
std::string hintText(const SolverResult& result);

// Shows the hint in a box titled "Подсказка"; changes nothing on the board.
// Nothing before the first example.
void showHint(Program& program);

}  // namespace zivoka
