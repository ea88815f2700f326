// SPDX-License-Identifier: MIT
// The day's examples: fixed for a date on every machine and in every
// version, one of each grade, and graded from easiest to hardest.
#include "engine/day_examples.h"

#include "engine/difficulty.h"
#include "engine/example_generator.h"
#include "engine/hint.h"
#include "support/seeded_random.h"

#include <gtest/gtest.h>

#include <memory>

namespace zivoka {
namespace {

TEST(DayExamples, ADateHasTheSameThreeCodesEverywhereAndInEveryVersion)
{
    // Players compare a day's examples with each other: a change to how they
    // are drawn or graded must be meant, and these written anew.
    const struct {
        std::chrono::year_month_day date;
        const char* codes[3];
    } days[] = {
        {std::chrono::year{2027} / 1 / 1, {"Z410-JGWVZWEK-C", "Z511-2DYF3640-B", "Z531-VGG8F9HY-D"}},
        {std::chrono::year{2026} / 12 / 31, {"Z410-TZQK34ND-G", "Z511-4Z3PGNYP-W", "Z531-BAZJTP5F-V"}},
    };
    for (const auto& day : days)
        for (const DayGradeInfo& grade : kDayGrades)
            EXPECT_EQ(codeText(dayExampleCode({day.date, grade.grade})), day.codes[static_cast<int>(grade.grade)])
                << grade.word;
}

TEST(DayExamples, EveryGradeCanBeSolvedAndTheEasyOneKeepsTheAnswerOnMoreFirstMerges)
{
    const auto date = std::chrono::year{2027} / 3 / 14;
    for (const DayGradeInfo& grade : kDayGrades) {
        SCOPED_TRACE(grade.word);
        const ExampleCode chosen = dayExampleCode({date, grade.grade});
        Program program(std::make_unique<SeededRandomSource>(1));
        openExample(program, chosen);
        const std::vector<float> live = liveNumbers(program);
        const FirstMerges first = countFirstMerges(std::vector<std::int16_t>(live.begin(), live.end()),
                                                   static_cast<std::int16_t>(program.state.answer), chosen.settings);
        ASSERT_GT(first.keeping, 0) << "it can be solved";
        EXPECT_EQ(chosen.settings, grade.settings);
        ASSERT_EQ(solveBoard(program).verdict, SolverResult::Verdict::Found);
    }
    // Across dates the easy one keeps the answer on a larger share of its
    // first merges than the hard one, nearly always.
    int easierThanHard = 0;
    constexpr int kDates = 12;
    for (int d = 1; d <= kDates; ++d) {
        double shares[2] = {};
        for (const DayGrade grade : {DayGrade::Easy, DayGrade::Hard}) {
            const ExampleCode code = dayExampleCode({std::chrono::year{2027} / 2 / d, grade});
            Program program(std::make_unique<SeededRandomSource>(1));
            openExample(program, code);
            const std::vector<float> live = liveNumbers(program);
            const FirstMerges first = countFirstMerges(std::vector<std::int16_t>(live.begin(), live.end()),
                                                       static_cast<std::int16_t>(program.state.answer), code.settings);
            shares[grade == DayGrade::Easy ? 0 : 1] = static_cast<double>(first.keeping) / first.all;
        }
        easierThanHard += shares[0] > shares[1] ? 1 : 0;
    }
    EXPECT_GE(easierThanHard, kDates - 1);
}

}  // namespace
}  // namespace zivoka
