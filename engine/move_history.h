// SPDX-License-Identifier: MIT
// Taking back a merge and doing it again.
#pragma once

#include "core/program.h"

namespace zivoka {

// With picks in progress: cancels them. Otherwise the board as it was
// before the last merge's two picks: both numbers back in their slots,
// marks free, previews empty, operation buttons disabled. False when there
// was nothing to take back.
bool undoMove(Program& program);
// The merge last taken back, made again through the same picks and
// operation. False when there is none.
bool redoMove(Program& program);

}  // namespace zivoka
