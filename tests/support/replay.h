// SPDX-License-Identifier: MIT
// Plays an example the way it was built: the running result as A, the next
// number of the chain as B, the chain's operation; through clicks, so that
// every button it needs must be shown and enabled.
#pragma once

#include "core/program.h"

#include <functional>
#include <ostream>
#include <string>

namespace zivoka::test {

struct ReplayClicks {
    std::function<bool(int slot)> number;  // false: the button could not be clicked
    std::function<bool(int k)> operation;
};

enum class LastStep { Right, Wrong };

enum class ReplayOutcome {
    Played,             // every click landed
    NoWrongOperation,   // LastStep::Wrong, but no other operation offers a different result
    Failed,             // see the problem
};

struct ReplayResult {
    ReplayOutcome outcome = ReplayOutcome::Played;
    std::string problem;  // what went wrong, when Failed
};

inline void PrintTo(ReplayOutcome outcome, std::ostream* out)
{
    *out << (outcome == ReplayOutcome::Played ? "played" : outcome == ReplayOutcome::Failed ? "failed" : "no wrong operation");
}

// With LastStep::Wrong the last operation is swapped for another offered one
// with a different result.
ReplayResult replayExample(const Program& program, const ReplayClicks& clicks, LastStep last = LastStep::Right);

}  // namespace zivoka::test
