// SPDX-License-Identifier: MIT
// The solution on request: the chain an example was built from, in words.
#pragma once

#include "core/program.h"

#include <string>

namespace zivoka {

inline constexpr const char* kSolutionTitle = "Решение";
inline constexpr int kStyleInformation = 64;  // OK, information icon

// One operation a line, from the first number to the answer: "3 + 5 = 8".
std::string solutionText(const ExampleChain& chain);

// Shows the current example's solution; nothing before the first example.
// Changes nothing in the example.
void showSolution(Program& program);

}  // namespace zivoka
