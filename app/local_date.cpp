// SPDX-License-Identifier: MIT
// A moment's date, by the system's time zone (the browser's, on the page).
#include "local_date.h"

#include <ctime>

namespace zivoka {

std::chrono::year_month_day localDate(std::chrono::system_clock::time_point moment)
{
    const std::time_t when = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    ::localtime_r(&when, &local);
    return std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                       std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                       std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

}  // namespace zivoka
