// SPDX-License-Identifier: MIT
// The record of an example's merges that taking back and doing again work
// from: kept by every merge, cleared by every new example.
#pragma once

#include "core/program.h"

namespace zivoka {

// Kept by every merge, just before it: the board and what made the merge.
void recordMove(Program& program, int operation);
// A new example has nothing to take back.
void forgetMoves(Program& program);

}  // namespace zivoka
