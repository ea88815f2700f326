// SPDX-License-Identifier: MIT
// Subtraction: a - b, at least minus the game's limit.
#pragma once

#include "operation_rules.h"

namespace zivoka::subtraction {

ZIVOKA_OPERATION_UNIT(Subtract, Ordered)

}  // namespace zivoka::subtraction
