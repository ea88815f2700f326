// SPDX-License-Identifier: MIT
// Taking back a merge and doing it again.
#include "move_history.h"

#include "apply_operation.h"
#include "number_picking.h"

#include <algorithm>
#include <utility>

namespace zivoka {

namespace {

// Moves merges between the undo and redo lists. Undoing restores the snapshot stored with the
// merge, while redoing replays its picks and operation through the ordinary functions, which
// record it for undo again.
void showSlot(Program& program, int slot)
{
    program.progress.liveSlots[static_cast<std::size_t>(slot)] = true;
}

}  // namespace

bool undoMove(Program& program)
{
    if (program.chain.empty())
        return false;
    if (program.state.pickState != PickState::NothingPicked) {
        cancelPicks(program);
        return true;
    }
    if (program.progress.undo.empty())
        return false;
    boardChanged(program);
    const Move move = program.progress.undo.back();
    program.progress.undo.pop_back();
    program.progress.redo.push_back(move);
    program.state = move.before;
    // The snapshot may still carry the merge's picks, so they are dropped.
    program.state.pickState = PickState::NothingPicked;
    // Live slots are kept outside the restored state, so both are set by hand.
    showSlot(program, std::min(move.slotA, move.slotB));
    showSlot(program, std::max(move.slotA, move.slotB));
    moveFocus(program, Control::SlotButton, std::min(move.slotA, move.slotB));
    return true;
}

bool redoMove(Program& program)
{
    if (program.progress.redo.empty())
        return false;
    // With a pick left over, slotA would be taken as the second number.
    if (program.state.pickState != PickState::NothingPicked)
        cancelPicks(program);
    std::vector<Move> rest = program.progress.redo;
    const Move move = rest.back();
    rest.pop_back();
    // The order matters: 7 - 4 must not return as 4 - 7.
    pickNumber(program, move.slotA);
    pickNumber(program, move.slotB);
    applyOperation(program, move.operation);
    // The merge itself forgets what could be done again; the rest still can.
    program.progress.redo = std::move(rest);
    return true;
}

}  // namespace zivoka
