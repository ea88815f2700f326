// SPDX-License-Identifier: MIT
// How a number is written on the board, in previews and in the answer.
#pragma once

#include <string>

namespace zivoka {

// A whole number as its decimal digits, "-" before a negative one, never "-0".
// Other values (never shown in ordinary play) in the shortest form that reads back exactly.
std::string numberText(double value);

// The shortest text that reads back as the value, in the form std::to_chars
// gives it (fixed or scientific, whichever is shorter), built from printf and
// strtod alone, for libraries that lack a floating-point to_chars.
std::string shortestText(double value);

}  // namespace zivoka
