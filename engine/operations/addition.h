// SPDX-License-Identifier: MIT
// Addition: a + b, at most the game's limit.
#pragma once

#include "operation_rules.h"

namespace zivoka::addition {

ZIVOKA_OPERATION_UNIT(Add, Interchangeable)

}  // namespace zivoka::addition
