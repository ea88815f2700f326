// SPDX-License-Identifier: MIT
// How a number is written on the board, in previews and in the answer.
#pragma once

#include <string>

namespace zivoka {

// A whole number as its decimal digits, "-" before a negative one, never "-0".
// Other values (never shown in ordinary play) in the shortest form that reads back exactly.
std::string numberText(double value);

}  // namespace zivoka
