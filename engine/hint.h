// SPDX-License-Identifier: MIT
// A hint: the next step from the board as it is, found by the solver.
#pragma once

#include "core/program.h"
#include "solver.h"

#include <optional>
#include <string>
#include <vector>

namespace zivoka {

// The numbers still on the board, slot by slot.
std::vector<float> liveNumbers(const Program& program);

// The rest of the example's own chain, where the board is still one of its
// stages: the running result and the numbers not yet folded in, however the
// player arranged them. Found at once; empty where the player went another way.
std::optional<std::vector<SolverStep>> chainFromHere(const Program& program);

// The way on from the board as it is: the example's own chain where it
// still fits, else the solver's search.
SolverResult solveBoard(const Program& program);

// What the solver makes of the board, in the player's words.
std::string hintText(const SolverResult& result);

// Shows the hint in a box titled "Подсказка"; changes nothing on the board.
// Nothing before the first example.
void showHint(Program& program);

}  // namespace zivoka
