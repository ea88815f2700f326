// SPDX-License-Identifier: MIT
// Today in the player's own time zone: the day's examples follow it.
#pragma once

#include <chrono>

namespace zivoka {

std::chrono::year_month_day localDate();

}  // namespace zivoka
