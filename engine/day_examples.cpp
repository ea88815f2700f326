// SPDX-License-Identifier: MIT
// Drawing and grading the day's examples.
#include "day_examples.h"

#include "difficulty.h"
#include "example_generator.h"
#include "level_measure.h"

#include "core/random_source.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace zivoka {

namespace {

// Turns a date and grade into one example, and reads back how the player did on a date. A handful
// of candidates is drawn from seeds computed from the date and grade alone, each is dealt into a
// scratch program and measured by its first merges, and the sorted list gives its front, middle or
// back by grade. Nothing is kept between calls, so asking again deals and measures all the
// candidates again. The records come from two sets of statistics, joined into one, from which the
// next unsolved grade is found.
struct Candidate {
    ExampleCode code;
    FirstMerges first;
    int answerSize = 0;
};

// The seed of a date's candidate: the date and the grade mixed, as a code's seed.
std::uint64_t candidateSeed(const DayExample& example, int candidate)
{
    // 5 March 2024 becomes 20240305, so no two dates share a number. Any change to this arithmetic
    // or its constants gives every date other examples.
    const auto& date = example.date;
    const std::uint64_t day = static_cast<std::uint64_t>(static_cast<int>(date.year())) * 10000 +
                              static_cast<unsigned>(date.month()) * 100 + static_cast<unsigned>(date.day());
    // The candidate takes the low eight bits and the grade those above: grade value 2 with
    // candidate 3 gives 2 × 256 + 3 = 515. Pairs stay distinct while there are at most 256
    // candidates.
    const std::uint64_t which = static_cast<std::uint64_t>(example.grade) << 8 | static_cast<std::uint64_t>(candidate);
    return mixBits(mixBits(day) ^ mixBits(which + 0x5A17)) & kExampleSeedMask;
}

Candidate measured(const ExampleCode& code)
{
    // A program of its own, so that measuring leaves the player's game alone. The 1 does not
    // choose the board: openExample pins the code's seed before drawing.
    Program scratch(std::make_unique<SeededRandomSource>(1));
    openExample(scratch, code);
    const auto answer = static_cast<std::int16_t>(scratch.state.answer);
    // Widened to int before abs, since the size of -32768 does not fit in 16 bits.
    return {code, countFirstMerges(dealtNumbers(scratch), answer, code.settings), std::abs(static_cast<int>(answer))};
}

// Easier first: more of the first merges keep the answer, then a smaller
// answer. Whole numbers only, so that every machine ranks alike.
bool easier(const Candidate& a, const Candidate& b)
{
    // Compares the shares keeping / all by cross-multiplying: 3 of 10 against 2 of 8 is 3 × 8 = 24
    // against 2 × 10 = 20, so the first is easier. The products are taken in long long to keep
    // them from overflowing int.
    const long long left = static_cast<long long>(a.first.keeping) * b.first.all;
    const long long right = static_cast<long long>(b.first.keeping) * a.first.all;
    if (left != right)
        return left > right;
    if (a.answerSize != b.answerSize)
        return a.answerSize < b.answerSize;
    // The last tie-break is the seed, because std::sort does not keep equal elements in order and
    // could otherwise rank them differently from one library to another.
    return a.code.seed < b.code.seed;
}

}  // namespace

ExampleCode dayExampleCode(const DayExample& example)
{
    const Settings& settings = dayGradeInfo(example.grade).settings;
    std::vector<Candidate> candidates;
    for (int c = 0; c < kDayCandidates; ++c)
        candidates.push_back(measured(ExampleCode{settings, candidateSeed(example, c)}));
    std::sort(candidates.begin(), candidates.end(), easier);
    switch (example.grade) {
    case DayGrade::Easy: return candidates.front().code;
    // With eight candidates this is index 4, the fifth easiest.
    case DayGrade::Medium: return candidates[candidates.size() / 2].code;
    case DayGrade::Hard: return candidates.back().code;
    }
    return candidates.front().code;
}

void openDayExample(Program& program, const DayExample& example, bool onItsDay)
{
    openExample(program, dayExampleCode(example));
    // Set after openExample, which clears both fields as it starts the new example.
    program.progress.dayExample = example;
    program.progress.onItsDay = onItsDay;
}

std::optional<DayRecord> dayRecordOf(const Program& program, std::chrono::year_month_day date)
{
    const std::int32_t day = dayNumber(date);
    std::optional<DayRecord> record;
    for (const Statistics* kept : {&program.statistics, &program.playedDays})
        if (const DayRecord* d = recordOfDay(kept->days, day)) {
            // Made at the first match, so a date that neither set holds gives no record rather
            // than an empty one.
            if (!record)
                record = DayRecord{day, 0, false, 0};
            // The two records are joined, not added: flags are united and the larger move count is
            // kept, so a day held in both is not counted twice.
            record->solved = static_cast<std::uint8_t>(record->solved | d->solved);
            record->hinted = record->hinted || d->hinted;
            record->shown = static_cast<std::uint8_t>(record->shown | d->shown);
            record->secondTries = static_cast<std::uint8_t>(record->secondTries | d->secondTries);
            record->moves = std::max(record->moves, d->moves);
        }
    return record;
}

DayGrade firstUnsolvedGrade(const Program& program, std::chrono::year_month_day date)
{
    const std::optional<DayRecord> record = dayRecordOf(program, date);
    const std::uint8_t solved = record ? record->solved : 0;
    // A grade's bit is 1 shifted by its value. With solved = 1 the grade of value 0 is passed over
    // and the next one in the table is returned.
    for (const DayGradeInfo& info : kDayGrades)
        if ((solved & (1u << static_cast<unsigned>(info.grade))) == 0)
            return info.grade;
    return kDayGrades.front().grade;
}

}  // namespace zivoka
