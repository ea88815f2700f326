// SPDX-License-Identifier: MIT
// Building a new example backwards: numbers first, the answer chained from
// them, then the numbers shuffled onto the board.
#pragma once

#include "core/program.h"

namespace zivoka {

// Discards the example in play and puts a new one on the game panel.
void newExample(Program& program);

}  // namespace zivoka
