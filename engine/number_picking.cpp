// SPDX-License-Identifier: MIT
// Choosing the two numbers of the next operation.
#include "number_picking.h"

#include "board.h"
#include "operation_previews.h"

namespace zivoka {

namespace {

// A number on the board that is neither pick.
bool isFree(const Program& program, int slot)
{
    const GameState& state = program.state;
    return slot < state.boardCount && program.progress.liveSlots[static_cast<std::size_t>(slot)] &&
           !pickedAsA(state, slot) && !pickedAsB(state, slot);
}

void pickA(Program& program, int slot)
{
    GameState& state = program.state;
    state.operandA = operandOf(state, slot);
    state.slotA = static_cast<std::int16_t>(slot);
    state.pickState = PickState::APicked;
    moveFocus(program, Control::SlotButton, slot);
}

void pickB(Program& program, int slot)
{
    GameState& state = program.state;
    state.operandB = operandOf(state, slot);
    state.slotB = static_cast<std::int16_t>(slot);
    state.pickState = PickState::BothPicked;
    updatePreviews(program);
    // The operation buttons now say what each would give.
    moveFocus(program, Control::OperationButton, 0);
}

}  // namespace

// The keyboard goes back to the first pick, where the player started.
void cancelPicks(Program& program)
{
    if (program.state.pickState != PickState::NothingPicked)
        moveFocus(program, Control::SlotButton, program.state.slotA);
    program.state.pickState = PickState::NothingPicked;
}

void pickNumber(Program& program, int slot)
{
    if (slot < 0 || slot >= kMaxNumberCount)
        return;
    switch (program.state.pickState) {
    case PickState::NothingPicked:
        if (isFree(program, slot))
            pickA(program, slot);
        break;
    case PickState::APicked:
        if (isFree(program, slot))
            pickB(program, slot);
        break;
    case PickState::BothPicked:
        if (isFree(program, slot)) {
            pickB(program, slot);
        } else {
            cancelPicks(program);
            moveFocus(program, Control::SlotButton, slot);
        }
        break;
    }
}

}  // namespace zivoka
