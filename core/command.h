// SPDX-License-Identifier: MIT
// What the player can ask for beyond the controls.
#pragma once

#include <cstddef>

namespace zivoka {

// What the player can ask for beyond the controls: by keys and by the game
// panel's context menu.
enum class Command {
    Undo,
    Redo,
    ReturnLostExample,  // the example last lost, back for a second try
    Hint,
    CopyExample,
    ShareResult,    // the day's result, with no number of its board
    OpenExample,    // asks for a code
    PasteExample,   // the code on the clipboard, else asks for one
    ExampleOfTheDay,  // the first of the day's examples not yet solved
    DayEasy,          // each of the day's three
    DayMedium,
    DayHard,
    Statistics,
    ShowSolvable,   // turns the indicator by the answer on or off
    SayAnswer,      // says the answer, for a player who does not see it
    // The levels of the examples dealt from now on, one item each.
    LevelAsSettings,
    LevelEasy,
    LevelMedium,
    LevelHard,
    // Not a command: one past the last, so that the tables of commands are
    // checked against the count of them and a command added above it without
    // its rows fails the build. A new command stands above it.
    Count,
};

inline constexpr std::size_t kCommandCount = static_cast<std::size_t>(Command::Count);

// Undo, redo, the hint and the copy work on the example in play: like the
// game panel's buttons, they reach the game only while it is shown.
constexpr bool commandNeedsTheGamePanel(Command command)
{
    switch (command) {
    case Command::Undo:
    case Command::Redo:
    case Command::Hint:
    case Command::CopyExample:
    case Command::SayAnswer: return true;
    case Command::ReturnLostExample:
    case Command::ShareResult:
    case Command::OpenExample:
    case Command::PasteExample:
    case Command::ExampleOfTheDay:
    case Command::DayEasy:
    case Command::DayMedium:
    case Command::DayHard:
    case Command::Statistics:
    case Command::ShowSolvable:
    case Command::LevelAsSettings:
    case Command::LevelEasy:
    case Command::LevelMedium:
    case Command::LevelHard:
    case Command::Count: return false;
    }
    return false;
}

}  // namespace zivoka
