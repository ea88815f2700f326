// SPDX-License-Identifier: MIT
// The day's examples: for each date and grade, the same example for every
// player on every machine, whatever their settings. Each is drawn by its
// grade's own settings from seeds of the date's, and graded by the solver:
// the easiest of a handful for "лёгкий", the middle one for "средний", the
// hardest for "трудный".
#pragma once

#include "core/day_example.h"
#include "core/example_code.h"
#include "core/program.h"

namespace zivoka {

// The examples drawn for each grade of a date, of which one is chosen.
inline constexpr int kDayCandidates = 8;

ExampleCode dayExampleCode(const DayExample& example);

// The day's example on the game panel, with its label; it plays by its own
// settings, as an example from a code does. Its win counts for the run of
// days only when it is dealt on its own day.
void openDayExample(Program& program, const DayExample& example, bool onItsDay);

// The record of a date's examples as far as the game knows it: the
// statistics' (which other games add to), else this run's own.
std::optional<DayRecord> dayRecordOf(const Program& program, std::chrono::year_month_day date);

// The first of the date's examples not yet solved; the first of them once all are.
DayGrade firstUnsolvedGrade(const Program& program, std::chrono::year_month_day date);

}  // namespace zivoka
