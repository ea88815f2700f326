// SPDX-License-Identifier: MIT
// The day's examples in words.
#include "day_example.h"

#include <array>
#include <charconv>

namespace zivoka {

namespace {

// Turns dates into Russian words for the board's label and reads typed dates back. dateWords takes
// the month's name from this table, where January is at index 0, and dayExampleWords puts the
// result into the label. parseDate goes the other way, for numeric dates only, with numberIn
// reading each part.
constexpr std::array<std::string_view, 12> kMonthsOf = {
    "января", "февраля", "марта", "апреля", "мая", "июня",
    "июля", "августа", "сентября", "октября", "ноября", "декабря",
};

std::optional<unsigned> numberIn(std::string_view text, std::size_t digitsAtMost)
{
    unsigned value = 0;
    if (text.empty() || text.size() > digitsAtMost)
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit without reporting an error: "1a"
    // gives 1, and only the end check refuses it.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

std::string dateWords(std::chrono::year_month_day date)
{
    // The month indexes the table unchecked, so it must be 1 to 12.
    return std::to_string(static_cast<unsigned>(date.day())) + " " +
           std::string(kMonthsOf[static_cast<unsigned>(date.month()) - 1]) + " " +
           std::to_string(static_cast<int>(date.year()));
}

std::string dayExampleWords(const DayExample& example)
{
    // Grades count from 0, hence the + 1: Easy reads as 1 of 3.
    return texts::fill(texts::kDayExampleLabel,
                       {dateWords(example.date), std::string(dayGradeInfo(example.grade).word),
                        std::to_string(static_cast<int>(example.grade) + 1), std::to_string(kDayGrades.size())});
}

std::optional<std::chrono::year_month_day> parseDate(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    const std::size_t first = text.find('.');
    // Without a first dot npos is passed on, since npos + 1 would wrap to 0.
    const std::size_t second = first == std::string_view::npos ? first : text.find('.', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    const auto day = numberIn(text.substr(0, first), 2);
    const auto month = numberIn(text.substr(first + 1, second - first - 1), 2);
    // A third dot ends up in this part and fails there.
    const auto year = numberIn(text.substr(second + 1), 4);
    // Refuses short years: "31.12.26" gives 26.
    if (!day || !month || !year || *year < 1000)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{static_cast<int>(*year)}, std::chrono::month{*month},
                                           std::chrono::day{*day}};
    // Refuses days such as 31.4.2027.
    return date.ok() ? std::optional(date) : std::nullopt;
}

}  // namespace zivoka
