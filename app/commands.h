// SPDX-License-Identifier: MIT
// The player's commands beyond the window's controls: undo and redo, a
// hint, example codes, the example of the day and the statistics. Reached
// by keys and by the game panel's context menu alike.
#pragma once

#include "core/controls.h"
#include "core/example_code.h"
#include "core/program.h"

#include <chrono>
#include <optional>
#include <string>

namespace zivoka {

// The level of the examples dealt from now on, kept for the next runs
// beside the statistics; the example in play stays as it is.
void chooseLevel(Program& program, Level level);

// The paste works on the clipboard text the surface sent with it.
void giveCommand(Program& program, Command command, const std::string& clipboard = {});

// The line "Поделиться результатом" shares for the day last finished, the
// run of days as it stands on the day given.
std::string shareLine(const Program& program, std::int32_t today);

// The line "Скопировать пример" puts on the clipboard: the numbers as dealt,
// the answer and the code. Empty without an example or a code.
std::string exampleLine(const Program& program);

// Opens the example a text names, or says what is wrong with it and changes nothing.
// The code in a text: the text itself, or where it holds a whole copied
// line, the first of its words that parses.
std::optional<ExampleCode> findCode(const std::string& text);
void openExampleFromText(Program& program, const std::string& text);

// The first of the date's examples not yet solved in this run, and one of
// them: the same for every player, whatever their settings. Said by its words.
void openExampleOfTheDay(Program& program, std::chrono::year_month_day date);
void openDayOfGrade(Program& program, const DayExample& example);

// The record in words, a line for each count of numbers played, and the
// run of days as it stands on the day given (days since 1970).
std::string statisticsReport(const Statistics& statistics, std::int32_t today);

}  // namespace zivoka
