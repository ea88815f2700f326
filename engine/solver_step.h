// SPDX-License-Identifier: MIT
// One merge of a way to the answer: the two numbers picked, the operation
// and what it gives.
#pragma once

#include "core/operation.h"

#include <cstdint>

namespace zivoka {

struct SolverStep {
    std::int16_t a;  // picked first
    std::int16_t b;  // picked second
    Operation operation;
    std::int16_t result;
};

}  // namespace zivoka
