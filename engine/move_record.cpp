// SPDX-License-Identifier: MIT
// The record of an example's merges.
#include "move_record.h"

namespace zivoka {

void recordMove(Program& program, int operation)
{
    const GameState& state = program.state;
    program.progress.undo.push_back({state, state.slotA, state.slotB, operation});
    program.progress.redo.clear();
}

void forgetMoves(Program& program)
{
    program.progress.undo.clear();
    program.progress.redo.clear();
}

}  // namespace zivoka
