// SPDX-License-Identifier: MIT
// A second try at the example last lost.
#include "second_try.h"

#include "hint.h"
#include "move_history.h"
#include "reach_table.h"

#include "core/texts.h"

#include <cmath>
#include <cstdint>

namespace zivoka {

namespace {

bool answerInReach(const Program& program)
{
    const float answer = program.state.answer;
    if (answer != std::nearbyint(answer) || std::fabs(answer) > 32767.0f)
        return false;
    const std::vector<float> live = liveNumbers(program);
    const std::vector<std::int16_t> numbers(live.begin(), live.end());
    return ReachTable(numbers, program.settings).reaches(static_cast<std::int16_t>(answer));
}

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
    // Back merge by merge, from the end, to the first board the answer can
    // still be reached from: the one before the merge that lost it.
    while (undoMove(program) && !answerInReach(program)) {
    }
    showMessage(program, texts::kLostExampleBack, texts::kSecondTryTitle, kStyleInformation);
    return true;
}

}  // namespace zivoka
