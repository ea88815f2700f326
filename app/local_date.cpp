// SPDX-License-Identifier: MIT
// Today, by the system's clock and time zone (the browser's, on the page).
#include "local_date.h"

#include <ctime>

namespace zivoka {

std::chrono::year_month_day localDate()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                       std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                       std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

std::chrono::year_month_day today(const Program& program)
{
    return program.today ? program.today() : localDate();
}

}  // namespace zivoka
