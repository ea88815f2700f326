// SPDX-License-Identifier: MIT
// Choosing the two numbers of the next operation.
#include "number_picking.h"

#include "board.h"
#include "operation_previews.h"

namespace zivoka {

namespace {

// The mark on the button is what tells a free number from a picked one.
bool isFree(const ControlSurface& surface, int slot)
{
    return surface.caption(Control::Command2, slot) == kFreeMark;
}

void pickA(Program& program, int slot)
{
    GameState& state = program.state;
    state.operandA = operandOf(state, slot);
    state.slotA = static_cast<std::int16_t>(slot);
    program.surface.setCaption(Control::Command2, slot, kMarkA);
    state.pickState = PickState::APicked;
}

void pickB(Program& program, int slot)
{
    GameState& state = program.state;
    state.operandB = operandOf(state, slot);
    state.slotB = static_cast<std::int16_t>(slot);
    program.surface.setCaption(Control::Command2, slot, kMarkB);
    state.pickState = PickState::BothPicked;
    updatePreviews(program);
}

void moveB(Program& program, int slot)
{
    GameState& state = program.state;
    program.surface.setCaption(Control::Command2, state.slotB, kFreeMark);
    state.operandB = operandOf(state, slot);
    state.slotB = static_cast<std::int16_t>(slot);
    program.surface.setCaption(Control::Command2, slot, kMarkB);
    updatePreviews(program);
}

}  // namespace

void cancelPicks(Program& program)
{
    program.state.pickState = PickState::NothingPicked;
    clearOperationRow(program.surface);
    markAllFree(program.surface, program.settings.numberCount);
}

void pickNumber(Program& program, int slot)
{
    if (slot < 0 || slot >= kMaxNumberCount)
        return;
    switch (program.state.pickState) {
    case PickState::NothingPicked:
        pickA(program, slot);
        break;
    case PickState::APicked:
        if (isFree(program.surface, slot))
            pickB(program, slot);
        break;
    case PickState::BothPicked:
        if (isFree(program.surface, slot))
            moveB(program, slot);
        else
            cancelPicks(program);
        break;
    default:
        break;
    }
}

}  // namespace zivoka
