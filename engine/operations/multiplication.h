// SPDX-License-Identifier: MIT
// Multiplication: a × b, at most the game's limit.
#pragma once

#include "operation_rules.h"

namespace zivoka::multiplication {

ZIVOKA_OPERATION_UNIT(Multiply, Interchangeable)

}  // namespace zivoka::multiplication
