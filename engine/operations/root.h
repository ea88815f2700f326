// SPDX-License-Identifier: MIT
// Root: the b-th root of a, where the board's arithmetic gives it whole.
#pragma once

#include "operation_rules.h"

namespace zivoka::root {

ZIVOKA_OPERATION_UNIT(Root, Ordered)

}  // namespace zivoka::root
