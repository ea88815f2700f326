// SPDX-License-Identifier: MIT
// The solution on request: the chain an example was built from, in words.
#pragma once

#include "core/program.h"

#include <string>

namespace zivoka {

// One operation in the solution's words: "5 × 7", "4 в степени 3", "корень степени 2 из 16".
std::string operationText(Operation operation, float a, float b);

// One operation a line, from the first number to the answer: "3 + 5 = 8".
std::string solutionText(const ExampleChain& chain);

// Puts the current example's solution to the player; nothing before the first example.
// Changes nothing in the example.
void showSolution(Program& program);

}  // namespace zivoka
