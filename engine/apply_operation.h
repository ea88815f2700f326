// SPDX-License-Identifier: MIT
// Merging the two picked numbers, and the verdict on the last one.
#pragma once

#include "core/program.h"

namespace zivoka {

// A click on operation button k (0 to 5): the result replaces the picks in
// the lower slot. With one number left the example is judged: the
// verdict is put to the player, and the next example follows its answer.
void applyOperation(Program& program, int k);

}  // namespace zivoka
