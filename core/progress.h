// SPDX-License-Identifier: MIT
// What the game keeps of the example in play beyond its numbers: which
// slots are still on the board, the merges that can be taken back or done
// again, and the example's code.
#pragma once

#include "day_example.h"
#include "example_code.h"
#include "game_state.h"
#include "level.h"

#include <array>
#include <optional>
#include <vector>

namespace zivoka {

// One merge: the board before it, and the picks and operation that made it.
struct Move {
    GameState before;
    std::int16_t slotA = 0;
    std::int16_t slotB = 0;
    int operation = 0;  // the operation button's index
};

struct Progress {
    std::array<bool, kMaxNumberCount> liveSlots{};
    std::vector<Move> undo;
    std::vector<Move> redo;
    // The example's code; none where the random source has no seeds to give.
    std::optional<ExampleCode> code;
    // The player's own settings while an example from a code is in play,
    // which plays by the code's settings.
    std::optional<Settings> playerSettings;
    // A lost example taken back: its win is one on a second try.
    bool secondTry = false;
    // Which of a date's examples this is, where it is one, and whether it
    // was dealt on its own day: only then does its win count for the run of days.
    std::optional<DayExample> dayExample;
    bool onItsDay = false;
    // A hint was shown, its solution was shown, and the merges made, on this example.
    bool hinted = false;
    bool solutionShown = false;
    std::uint32_t merges = 0;
    // The level that dealt it; as in the settings for one from a code or a day's.
    Level level = Level::AsSettings;
};

// The example last lost, as it stood at its verdict, for a second try.
struct LostExample {
    Settings settings;
    GameState state;
    ExampleChain chain;
    Progress progress;
    std::uint32_t examplesDealt = 0;  // the program's count as it was lost: the next example is one more
};

}  // namespace zivoka
