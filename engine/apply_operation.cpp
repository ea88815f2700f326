// SPDX-License-Identifier: MIT
// Merging the two picked numbers, and the verdict.
#include "apply_operation.h"

#include "core/texts.h"
#include "move_record.h"
#include "operation_previews.h"

namespace zivoka {

namespace {

// Only the live flag is cleared; the slot's number stays in state.values.
void hideSlot(Program& program, int slot)
{
    program.progress.liveSlots[static_cast<std::size_t>(slot)] = false;
}

// The result always lands in the lower of the two slots; slotA names it afterwards.
int keepLowerSlot(Program& program)
{
    // With slotA 3 and slotB 1, slot 3 is hidden and slotA becomes 1. The picks must be two
    // different slots, as equal ones would hide the slot being kept.
    GameState& state = program.state;
    if (state.slotA < state.slotB) {
        hideSlot(program, state.slotB);
    } else {
        hideSlot(program, state.slotA);
        state.slotA = state.slotB;
    }
    return state.slotA;
}

void judge(Program& program)
{
    const GameState& state = program.state;
    // keepLowerSlot has already pointed slotA at the last number left. The comparison is exact,
    // with no tolerance.
    const bool solved = state.values[static_cast<std::size_t>(state.slotA)] == state.answer;
    const bool secondTry = program.progress.secondTry;
    const Progress& progress = program.progress;
    Verdict verdict{program.settings.numberCount, solved, secondTry, std::nullopt};
    // A day's example enters playedDays only when solved and joins the verdict only if played on
    // its day, but lastDayFinished is set either way. This has to precede recordVerdicts so that
    // the verdict carries its day.
    if (progress.dayExample) {
        const DayVerdict day{dayNumber(progress.dayExample->date), static_cast<int>(progress.dayExample->grade),
                             progress.hinted, progress.merges, progress.solutionShown, secondTry};
        if (solved)
            recordDay(program.playedDays, day);
        if (progress.onItsDay)
            verdict.day = day;
        program.lastDayFinished = progress.dayExample->date;
    }
    recordVerdicts(program.statistics, {verdict});
    program.unsavedVerdicts.push_back(verdict);
    // A win leaves lostExample as it was.
    if (!solved)
        program.lostExample =
            LostExample{program.settings, program.state, program.chain, program.progress, program.examplesDealt};
    if (solved)
        showMessage(program, texts::kVictory, texts::kVictoryTitle, kStyleExclamation, PromptPurpose::Verdict);
    else
        showMessage(program, texts::kError, texts::kErrorTitle, kStyleCritical, PromptPurpose::Verdict);
}

}  // namespace

void applyOperation(Program& program, int k)
{
    GameState& state = program.state;
    // k is range-checked before it indexes the previews, and the operands are used only once both
    // picks are made.
    if (k < 0 || k >= kOperationCount || state.pickState != PickState::BothPicked)
        return;
    const OperationPreview preview =
        previewOperations(state.operandA, state.operandB, program.settings)[static_cast<std::size_t>(k)];
    // Only an offered operation's button is enabled; a call for any other changes nothing.
    if (!preview.offered)
        return;

    // The move is recorded before the merge hides a slot, overwrites a number and resets the pick
    // state.
    boardChanged(program);
    recordMove(program, k);
    // Counted before judge runs, since a day's verdict includes progress.merges and must cover the
    // last merge too.
    ++program.progress.merges;
    const int kept = keepLowerSlot(program);
    float& value = state.values[static_cast<std::size_t>(kept)];
    value = static_cast<float>(preview.result);
    state.pickState = PickState::NothingPicked;
    moveFocus(program, Control::SlotButton, kept);
    // Each merge turns two numbers into one: from 3 left the game goes on with 2, and the next
    // merge leaves 1 and brings the verdict.
    --state.remaining;
    if (state.remaining == 1)
        judge(program);
}

}  // namespace zivoka
