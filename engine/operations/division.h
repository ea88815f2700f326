// SPDX-License-Identifier: MIT
// Division: a ÷ b, where the quotient is whole.
#pragma once

#include "operation_rules.h"

namespace zivoka::division {

ZIVOKA_OPERATION_UNIT(Divide, Ordered)

}  // namespace zivoka::division
