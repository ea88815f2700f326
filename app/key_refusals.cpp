// SPDX-License-Identifier: MIT
// Why a key of play did nothing.
#include "key_refusals.h"

#include "core/texts.h"
#include "engine/operation_previews.h"

#include <string>

namespace zivoka {

namespace {

bool exampleShown(const Program& program)
{
    return program.panel == Panel::Game && program.state.boardCount > 0;
}

// Empty words come back only for a row that is no operation, or if refusalWords gives none.
std::string operationRefusal(const Program& program, int row)
{
    const auto operation = operationAt(row);
    if (!operation)
        return {};
    const GameState& state = program.state;
    // An operation the settings leave out is said so whatever is picked.
    if (operationAllowed(program.settings, *operation) && state.pickState != PickState::BothPicked)
        return state.pickState == PickState::NothingPicked ? texts::kPickTwoFirst : texts::kPickSecondFirst;
    // Reached with both numbers picked, or with an operation the settings leave out; in the second
    // case operandA and operandB may not hold picks yet.
    return refusalWords(state.operandA, state.operandB, *operation, program.settings);
}

// Calls every slot in range empty without looking at the board, so the caller must already know
// that the slot is out of reach. Slots count from 0 and are spoken from 1: slot 3 is told as 4.
std::string slotRefusal(int slot)
{
    if (slot < 0 || slot >= kMaxNumberCount)
        return {};
    return texts::fill(texts::kEmptySlot, {std::to_string(slot + 1)});
}

}  // namespace

void explainUnreachableKey(Program& program, Control control, int index)
{
    const bool numbersOrOperations =
        control == Control::OperationButton || control == Control::SlotButton || control == Control::NumberLabel;
    if (!numbersOrOperations)
        return;
    // Checked before the index, since without an example no slot or operation has a reason of its
    // own.
    if (!exampleShown(program)) {
        say(program, texts::kNoExampleShown);
        return;
    }
    const std::string words =
        control == Control::OperationButton ? operationRefusal(program, index) : slotRefusal(index);
    if (!words.empty())
        say(program, words);
}

}  // namespace zivoka
