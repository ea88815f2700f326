// SPDX-License-Identifier: MIT
// Power: a to the power b, with a small exponent unless the base makes any exponent harmless.
#pragma once

#include "operation_rules.h"

namespace zivoka::power {

ZIVOKA_OPERATION_UNIT(Power, Ordered)

}  // namespace zivoka::power
