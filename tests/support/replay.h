// SPDX-License-Identifier: MIT
// Plays an example the way it was built: the running result as A, the next
// number of the chain as B, the chain's operation; through clicks, so that
// every button it needs must be shown and enabled.
#pragma once

#include "core/program.h"

#include <functional>
#include <string>

namespace zivoka::test {

struct ReplayClicks {
    std::function<bool(int slot)> number;      // false: the button could not be clicked
    std::function<bool(int k)> operation;
};

enum class LastStep { Right, Wrong };

// Empty on success, else what went wrong. With LastStep::Wrong the last
// operation is swapped for another offered one with a different result;
// "skipped" when there is none.
std::string replayExample(const Program& program, const ReplayClicks& clicks, LastStep last = LastStep::Right);

}  // namespace zivoka::test
