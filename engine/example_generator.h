// SPDX-License-Identifier: MIT
// Building a new example backwards: numbers first, the answer chained from
// them, then the numbers shuffled onto the board.
#pragma once

#include "core/program.h"

namespace zivoka {

// Discards the example in play and puts a new one on the game panel, of the
// program's level: one the settings deal, within the level's band.
void newExample(Program& program);

// The example a code names, on the game panel: it plays by the code's
// settings, and the player's own settings come back with the next example
// or the settings panel; nothing is saved.
void openExample(Program& program, const ExampleCode& code);

}  // namespace zivoka
