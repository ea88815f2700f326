// SPDX-License-Identifier: MIT
// Choosing the two numbers of the next operation.
#pragma once

#include "core/program.h"

namespace zivoka {

// A click on number button slot (0 to 9): picks A, then B; a further free
// number moves B there, a click on A or B cancels both picks.
void pickNumber(Program& program, int slot);

// Both picks dropped: every mark free, previews empty, operations disabled.
void cancelPicks(Program& program);

}  // namespace zivoka
