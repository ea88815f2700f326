// SPDX-License-Identifier: MIT
// Today in the player's own time zone: the day's examples follow it.
#pragma once

#include "core/program.h"

#include <chrono>

namespace zivoka {

// The date at the moment given by the system's time zone (TZ where it is
// set; the browser's, on the page).
std::chrono::year_month_day localDate(std::chrono::system_clock::time_point moment);

// Today by the program's clock, read anew at every call: a game left open
// over midnight plays the new day's examples.
inline std::chrono::year_month_day today(const Program& program)
{
    return localDate(program.now());
}

}  // namespace zivoka
