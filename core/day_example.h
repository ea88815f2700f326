// SPDX-License-Identifier: MIT
// The day's examples: three a date, the same for every player whatever
// their settings, each dealt by settings of its own and graded.
#pragma once

#include "command.h"
#include "settings.h"
#include "table_rows.h"
#include "texts.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zivoka {

enum class DayGrade : std::uint8_t { Easy, Medium, Hard };

struct DayGradeInfo {
    DayGrade grade;
    Command command;        // the menu's item that deals it
    std::string_view word;  // in the label: "лёгкий"
    Settings settings;      // what it is dealt by, every day
};

inline constexpr auto kDayGrades = std::to_array<DayGradeInfo>({
    {DayGrade::Easy, Command::DayEasy, texts::kDayEasyWord, {4, 1, 0, 0}},
    {DayGrade::Medium, Command::DayMedium, texts::kDayMediumWord, {5, 1, 0, 1}},
    {DayGrade::Hard, Command::DayHard, texts::kDayHardWord, {5, 1, 1, 1}},
});

constexpr const DayGradeInfo& dayGradeInfo(DayGrade grade)
{
    return kDayGrades[static_cast<std::size_t>(grade)];
}

constexpr DayGrade gradeOf(const DayGradeInfo& info)
{
    return info.grade;
}

// The grade a menu item deals; none for any other command.
constexpr std::optional<DayGrade> dayGradeDealtBy(Command command)
{
    return fieldOfRowWith(kDayGrades, command, [](const DayGradeInfo& info) { return info.command; }, gradeOf);
}

constexpr bool everyDayGradeHasItsOwnItem()
{
    for (const DayGradeInfo& info : kDayGrades)
        if (dayGradeDealtBy(info.command) != info.grade)
            return false;
    return true;
}
static_assert(rowsInOrderOf<DayGrade>(kDayGrades, gradeOf, static_cast<std::size_t>(DayGrade::Hard) + 1) &&
                  everyDayGradeHasItsOwnItem(),
              "the day's grades have one row each, in order, each with its own item");

// Which of a date's examples is in play.
struct DayExample {
    std::chrono::year_month_day date;
    DayGrade grade = DayGrade::Easy;

    bool operator==(const DayExample&) const = default;
};

// Days since 1 January 1970, as the statistics count them.
inline std::int32_t dayNumber(std::chrono::year_month_day date)
{
    return static_cast<std::int32_t>(std::chrono::sys_days(date).time_since_epoch().count());
}
inline std::chrono::year_month_day dateOfDay(std::int32_t day)
{
    return std::chrono::year_month_day(std::chrono::sys_days(std::chrono::days(day)));
}

// "1 января 2027".
std::string dateWords(std::chrono::year_month_day date);
// What the board says while the example is in play: "Пример дня, 1 января 2027, лёгкий (1 из 3)".
std::string dayExampleWords(const DayExample& example);
// A date as a player types it: "31.12.2026", also "1.1.2027"; none for any other text or a day that does not exist.
std::optional<std::chrono::year_month_day> parseDate(std::string_view text);

}  // namespace zivoka
