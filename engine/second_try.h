// SPDX-License-Identifier: MIT
// A second try at the example last lost.
#pragma once

#include "core/program.h"

namespace zivoka {

// The example last lost back on the board, as it stood just before the
// merge after which its answer could no longer be reached, with a message
// that says so. It plays by its own settings, as an example from a code
// does; its win counts as one on a second try. False where none was lost.
bool returnLostExample(Program& program);
// Its message read: the board is said as a new example's is, with its answer,
// the keyboard on its first number.
void sayLostExampleBack(Program& program);

}  // namespace zivoka
