// SPDX-License-Identifier: MIT
// Today in the player's own time zone: the day's examples follow it.
#pragma once

#include "core/program.h"

#include <chrono>

namespace zivoka {

std::chrono::year_month_day localDate();
// The date the program takes for today: the one it was given, else localDate().
std::chrono::year_month_day today(const Program& program);

}  // namespace zivoka
