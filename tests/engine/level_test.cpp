// SPDX-License-Identifier: MIT
// Dealing by level: every level's examples inside its band at every count,
// the band table as calibration measures it, and a code's example unchanged.
#include "engine/level_bands.h"

#include "core/example_code.h"
#include "engine/example_generator.h"
#include "engine/hint.h"
#include "support/seeded_random.h"

#include <gtest/gtest.h>

#include <memory>

namespace zivoka {
namespace {

LevelMeasure measureInPlay(const Program& program)
{
    const std::vector<float> live = liveNumbers(program);
    return measureForLevel(std::vector<std::int16_t>(live.begin(), live.end()),
                           static_cast<std::int16_t>(program.state.answer), program.chain, program.settings);
}

struct Kind {
    const char* name;
    std::uint8_t mulDiv, rootPow, range;
};
constexpr Kind kKinds[] = {{"+ −, -10...10", 0, 0, 0}, {"+ − × ÷, -50...50", 1, 0, 1}, {"all six, -100...100", 1, 1, 2}};

TEST(Levels, EveryLevelDealsInsideItsBandAtEveryCount)
{
    for (const Kind& kind : kKinds)
        for (int count = kMinNumberCount; count <= kMaxNumberCount; ++count)
            for (const LevelInfo& level : kLevels) {
                SCOPED_TRACE(::testing::Message() << kind.name << ", " << count << " numbers, " << level.name);
                Program program(std::make_unique<SeededRandomSource>(700u + static_cast<unsigned>(count)));
                program.settings = {static_cast<std::uint8_t>(count), kind.mulDiv, kind.rootPow, kind.range};
                program.level = level.level;
                const LevelBand& band = levelBandFor(program.settings);
                for (int example = 0; example < (count <= 5 ? 2 : 4); ++example) {
                    newExample(program);
                    EXPECT_EQ(distanceFromLevel(level.level, measureInPlay(program), band), 0.0);
                    EXPECT_EQ(program.state.boardCount, count);
                    ASSERT_TRUE(solveBoard(program).verdict == SolverResult::Verdict::Found) << "every example can be solved";
                }
            }
}

TEST(Levels, TheEasyEndIsEasierThanTheHardEnd)
{
    for (int count = kMinNumberCount; count <= kMaxNumberCount; ++count) {
        const LevelBand& band = levelBandFor(Settings{static_cast<std::uint8_t>(count), 1, 0, 1});
        EXPECT_LT(band.hardUpTo, band.easyFrom) << count << " numbers";
        EXPECT_GT(band.easyLargestUpTo, 0) << count << " numbers";
    }
}

TEST(Levels, TheBandTableIsWhatCalibrationMeasures)
{
    // Boards this small are measured quickly; a table made before dealing or
    // the measure changed differs from what they measure now.
    for (const Kind& kind : kKinds)
        for (int count : {3, 4, 6, 10}) {
            SCOPED_TRACE(::testing::Message() << kind.name << ", " << count << " numbers");
            const Settings settings{static_cast<std::uint8_t>(count), kind.mulDiv, kind.rootPow, kind.range};
            EXPECT_EQ(calibrateLevelBand(settings), levelBandFor(settings));
        }
}

TEST(Levels, AsSettingsDealsWhatTheSettingsDeal)
{
    Program plain(std::make_unique<SeededRandomSource>(31));
    Program asSettings(std::make_unique<SeededRandomSource>(31));
    asSettings.level = Level::AsSettings;
    for (int example = 0; example < 20; ++example) {
        newExample(plain);
        newExample(asSettings);
        ASSERT_EQ(plain.progress.code->seed, asSettings.progress.code->seed);
        ASSERT_EQ(plain.state.values, asSettings.state.values);
    }
}

TEST(Levels, ACodePlaysItsOwnExampleWhateverTheLevel)
{
    Program dealt(std::make_unique<SeededRandomSource>(5));
    dealt.settings = {5, 1, 0, 1};
    newExample(dealt);
    const ExampleCode code = *dealt.progress.code;
    for (const LevelInfo& level : kLevels) {
        Program opened(std::make_unique<SeededRandomSource>(99));
        opened.level = level.level;
        openExample(opened, code);
        EXPECT_EQ(opened.state.values, dealt.state.values) << level.name;
        EXPECT_EQ(opened.state.answer, dealt.state.answer) << level.name;
        EXPECT_EQ(opened.progress.code->seed, code.seed) << level.name;
    }
}

TEST(Levels, ALevelsExampleKeepsItsCode)
{
    Program program(std::make_unique<SeededRandomSource>(8));
    program.settings = {4, 1, 0, 1};
    program.level = Level::Hard;
    newExample(program);
    Program again(std::make_unique<SeededRandomSource>(1));
    openExample(again, *program.progress.code);
    EXPECT_EQ(again.state.values, program.state.values);
    EXPECT_EQ(again.state.answer, program.state.answer);
}

}  // namespace
}  // namespace zivoka
