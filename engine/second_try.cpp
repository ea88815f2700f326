// SPDX-License-Identifier: MIT
// A second try at the example last lost.
#include "second_try.h"

#include "hint.h"

#include "core/texts.h"

#include <utility>

namespace zivoka {

namespace {

// The example as it stood at its verdict; the player's own settings wait
// for the next example.
void restore(Program& program, LostExample lost)
{
    const Settings own = program.progress.playerSettings.value_or(program.settings);
    program.settings = lost.settings;
    program.state = lost.state;
    program.chain = std::move(lost.chain);
    program.progress = std::move(lost.progress);
    program.progress.playerSettings = own;
    program.progress.secondTry = true;
    program.panel = Panel::Game;
    boardChanged(program);
}

}  // namespace

bool returnLostExample(Program& program)
{
    if (!program.lostExample)
        return false;
    LostExample lost = std::move(*program.lostExample);
    program.lostExample.reset();
    restore(program, std::move(lost));
    // Back to the board before the merge that lost it, which the hint names
    // too; to the start where the answer was never in reach.
    takeBackMovesTo(program, moveThatLostIt(program).value_or(0));
    showMessage(program, texts::kLostExampleBack, texts::kSecondTryTitle, kStyleInformation, PromptPurpose::SecondTry);
    return true;
}

void sayLostExampleBack(Program& program)
{
    ++program.examplesDealt;
    moveFocus(program, Control::SlotButton, 0);
}

}  // namespace zivoka
