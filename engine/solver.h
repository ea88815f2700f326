// SPDX-License-Identifier: MIT
// A solver for the board in play: a sequence of merges that ends on the
// answer, found under exactly the rules the board offers, or a proof that
// there is none. The cheap ways come first (the example's kind of chain, then
// a search with a budget); what they leave, the reach table decides.
#pragma once

#include "core/operation.h"
#include "solver_step.h"
#include "core/settings.h"

#include <cstdint>
#include <vector>

namespace zivoka {

struct SolverResult {
    enum class Verdict { Found, Impossible };
    Verdict verdict = Verdict::Impossible;
    std::vector<SolverStep> steps;  // when Found: from the board as it is to one number
    std::uint64_t nodes = 0;        // boards looked at by the searches
    bool byTable = false;           // decided by the reach table
};

// Boards the searches look at before the reach table decides: a few
// milliseconds' worth, for the boards where a search is quick.
inline constexpr std::uint64_t kDefaultSolverBudget = 60000;
// Up to seven numbers the reach table is small and quick to build: the
// searches get fewer boards before it decides.
inline constexpr int kSmallBoardNumbers = 7;
inline constexpr std::uint64_t kSmallBoardBudget = 14000;

// The live numbers of the board (whole numbers within 16 bits), the settings
// that decide which operations are offered, and the answer. Two numbers are
// merged as A and B by the same previews the board shows; the last number
// is compared with the answer in single precision, as the verdict does.
SolverResult solve(const std::vector<float>& numbers, const Settings& settings, float answer,
                   std::uint64_t budget = kDefaultSolverBudget);

}  // namespace zivoka
