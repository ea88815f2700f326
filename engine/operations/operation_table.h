// SPDX-License-Identifier: MIT
// The one table of the operations' rules, in the order of core's operation
// table. Every part of the engine that depends on which operation it is asks
// this table. A row left out or with a rule missing does not build (a row
// has no default), nor one out of order.
#pragma once

#include "addition.h"
#include "division.h"
#include "multiplication.h"
#include "operation_rules.h"
#include "power.h"
#include "root.h"
#include "subtraction.h"

#include <array>

namespace zivoka {

inline constexpr std::array<OperationRules, kOperationCount> kOperationRules{{
    addition::kRules,
    subtraction::kRules,
    multiplication::kRules,
    division::kRules,
    power::kRules,
    root::kRules,
}};

constexpr bool rulesInTheTablesOrder()
{
    for (std::size_t i = 0; i < kOperationRules.size(); ++i) {
        if (kOperationRules[i].operation != kOperations[i].operation)
            return false;
    }
    return true;
}
static_assert(rulesInTheTablesOrder(), "the operations' rules are in the order of the operation table");

constexpr const OperationRules& rulesOf(Operation operation)
{
    return kOperationRules[static_cast<std::size_t>(indexOf(operation))];
}

}  // namespace zivoka
