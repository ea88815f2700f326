// SPDX-License-Identifier: MIT
// How the player is doing: examples finished, victories, errors and runs
// of victories, for each count of numbers; and the days whose examples the
// player solved, for the run of days.
#pragma once

#include "settings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace zivoka {

struct CountStatistics {
    std::uint32_t finished = 0;
    std::uint32_t victories = 0;
    std::uint32_t errors = 0;
    std::uint32_t currentRun = 0;  // victories in a row, up to the last example
    std::uint32_t bestRun = 0;
    // Lost examples won when the player took them back for a second try:
    // no victory of their own, and no longer run.
    std::uint32_t secondTries = 0;

    bool operator==(const CountStatistics&) const = default;
};

// A day whose examples the player solved, each on the day it was dealt for
// (by the player's own calendar): all three make the day count.
struct DayRecord {
    std::int32_t day = 0;     // days since 1 January 1970
    std::uint8_t solved = 0;  // a bit for each of the three, the easy one the lowest
    bool hinted = false;      // a hint was shown on one of them
    std::uint32_t moves = 0;  // the merges they took, as they were solved
    // A bit for each of the three, as solved: shown its solution first, won on a second try.
    std::uint8_t shown = 0;
    std::uint8_t secondTries = 0;

    bool operator==(const DayRecord&) const = default;
};
inline constexpr std::uint8_t kAllThreeSolved = 0b111;
// Ten years of days: an older day no longer counts for any run.
inline constexpr std::size_t kDaysKept = 3660;

// A day's example solved on its day.
struct DayVerdict {
    std::int32_t day = 0;
    int grade = 0;  // 0 to 2
    bool hinted = false;
    std::uint32_t moves = 0;
    bool shown = false;      // its solution was shown before it was won
    bool secondTry = false;  // won when it was taken back after a loss

    bool operator==(const DayVerdict&) const = default;
};

struct Statistics {
    // Indexed by the count of numbers; 0 to 2 are never used.
    std::array<CountStatistics, kMaxNumberCount + 1> byCount{};
    // The days with an example solved, earliest first, each once.
    std::vector<DayRecord> days;

    bool operator==(const Statistics&) const = default;
};

// One finished example, as it waits to be added to the record on disk.
struct Verdict {
    int count = 0;
    bool victory = false;
    bool secondTry = false;  // an example lost before and taken back
    std::optional<DayVerdict> day = std::nullopt;  // a day's example won on its day

    bool operator==(const Verdict&) const = default;
};

// Whether a count's record can take no more examples: the largest value the
// file holds. Every other figure is at most finished, so none of them can
// wrap either.
inline bool atLimit(const CountStatistics& c)
{
    return c.finished == std::numeric_limits<std::uint32_t>::max();
}

// One more finished example of that count. A count at its limit stays there:
// wrapping to zero would make the record inconsistent. An example on its
// second try was counted as lost already: only its win is added, as one on
// a second try, at most one for each error.
inline void recordVerdict(Statistics& statistics, int count, bool victory, bool secondTry = false)
{
    if (count < kMinNumberCount || count > kMaxNumberCount)
        return;
    CountStatistics& c = statistics.byCount[static_cast<std::size_t>(count)];
    if (secondTry) {
        if (victory && c.secondTries < c.errors)
            ++c.secondTries;
        return;
    }
    if (atLimit(c))
        return;
    ++c.finished;
    if (victory) {
        ++c.victories;
        ++c.currentRun;
        if (c.currentRun > c.bestRun)
            c.bestRun = c.currentRun;
    } else {
        ++c.errors;
        c.currentRun = 0;
    }
}

// Where the day's record stands among the days, kept in the order of the
// days, or where it would stand.
template <class Days>
auto placeOfDay(Days& days, std::int32_t day)
{
    return std::lower_bound(days.begin(), days.end(), day,
                            [](const DayRecord& record, std::int32_t d) { return record.day < d; });
}

// The day's record; none where the days have none.
inline const DayRecord* recordOfDay(const std::vector<DayRecord>& days, std::int32_t day)
{
    const auto at = placeOfDay(days, day);
    return at != days.end() && at->day == day ? &*at : nullptr;
}

// A day's example solved: its day gains it, once, whichever game solved it first.
inline void recordDay(Statistics& statistics, const DayVerdict& verdict)
{
    if (verdict.grade < 0 || verdict.grade > 2)
        return;
    auto& days = statistics.days;
    auto at = placeOfDay(days, verdict.day);
    if (at == days.end() || at->day != verdict.day)
        at = days.insert(at, DayRecord{verdict.day, 0, false, 0});
    const auto bit = static_cast<std::uint8_t>(1u << verdict.grade);
    if ((at->solved & bit) != 0)
        return;
    at->solved = static_cast<std::uint8_t>(at->solved | bit);
    if (verdict.shown)
        at->shown = static_cast<std::uint8_t>(at->shown | bit);
    if (verdict.secondTry)
        at->secondTries = static_cast<std::uint8_t>(at->secondTries | bit);
    at->hinted = at->hinted || verdict.hinted;
    at->moves = at->moves > std::numeric_limits<std::uint32_t>::max() - verdict.moves
                    ? std::numeric_limits<std::uint32_t>::max()
                    : at->moves + verdict.moves;
    if (days.size() > kDaysKept)
        days.erase(days.begin(), days.begin() + static_cast<std::ptrdiff_t>(days.size() - kDaysKept));
}

inline void recordVerdicts(Statistics& statistics, const std::vector<Verdict>& verdicts)
{
    for (const Verdict& verdict : verdicts) {
        recordVerdict(statistics, verdict.count, verdict.victory, verdict.secondTry);
        if (verdict.victory && verdict.day)
            recordDay(statistics, *verdict.day);
    }
}

// The run of days whose three examples were all solved: the one that ends
// today, or yesterday while today's are still open, and the longest ever.
// A day after today (a clock set back) is no part of the run that ends today.
struct DayStreak {
    std::uint32_t current = 0;
    std::uint32_t best = 0;
    std::uint32_t hintedInCurrent = 0;  // days of the current run on which a hint was shown

    bool operator==(const DayStreak&) const = default;
};

inline DayStreak dayStreakOf(const Statistics& statistics, std::int32_t today)
{
    DayStreak streak;
    std::uint32_t run = 0;
    std::int32_t last = 0;
    for (const DayRecord& record : statistics.days) {
        if (record.solved != kAllThreeSolved) {
            run = 0;
            continue;
        }
        run = run > 0 && record.day == last + 1 ? run + 1 : 1;
        last = record.day;
        streak.best = std::max(streak.best, run);
    }
    std::int32_t day = today;
    const auto complete = [&](std::int32_t d) {
        const DayRecord* record = recordOfDay(statistics.days, d);
        return record != nullptr && record->solved == kAllThreeSolved ? record : nullptr;
    };
    if (!complete(day))
        --day;
    while (const DayRecord* record = complete(day)) {
        ++streak.current;
        streak.hintedInCurrent += record->hinted ? 1 : 0;
        --day;
    }
    return streak;
}

}  // namespace zivoka
