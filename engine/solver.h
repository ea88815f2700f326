// SPDX-License-Identifier: MIT
// A solver for the board in play: a sequence of merges that ends on the
// answer, found under exactly the rules the board offers, or a proof that
// there is none, or an honest "don't know" when its budget runs out.
#pragma once

#include "core/operation.h"
#include "core/settings.h"

#include <cstdint>
#include <vector>

namespace zivoka {

struct SolverStep {
    std::int16_t a;  // picked first
    std::int16_t b;  // picked second
    Operation operation;
    std::int16_t result;
};

struct SolverResult {
    enum class Verdict { Found, Impossible, Unknown };
    Verdict verdict = Verdict::Unknown;
    std::vector<SolverStep> steps;  // when Found: from the board as it is to one number
    std::uint64_t nodes = 0;        // boards looked at
};

// Boards looked at before the solver says it does not know: under 50 ms on
// a desktop machine of 2026.
inline constexpr std::uint64_t kDefaultSolverBudget = 300000;

// The live numbers of the board (whole numbers within 16 bits), the settings
// that decide which operations are offered, and the answer. Two numbers are
// merged as A and B by the same previews the board shows; the last number
// is compared with the answer in single precision, as the verdict does.
SolverResult solve(const std::vector<float>& numbers, const Settings& settings, float answer,
                   std::uint64_t budget = kDefaultSolverBudget);

}  // namespace zivoka
