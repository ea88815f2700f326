// SPDX-License-Identifier: MIT
// Where each level lies among the examples the settings deal: cut from
// measurements of those examples, for every kind of settings and count.
#pragma once

#include "core/level.h"
#include "core/settings.h"
#include "level_measure.h"

#include <cstdint>

namespace zivoka {

// "Лёгкий": at least easyFrom, with no number on the way past
// easyLargestUpTo; "Трудный": at most hardUpTo; "Средний": from hardUpTo to easyFrom.
struct LevelBand {
    double easyFrom = 0.0;
    int easyLargestUpTo = 0;
    double hardUpTo = 0.0;

    bool operator==(const LevelBand&) const = default;
};

// The share of what the settings deal that "Лёгкий" is cut from at the easy
// end, and "Трудный" at the hard end: a quarter, but a twentieth at three
// numbers, whose examples lie so close together that their easiest and
// hardest quarters differ only about fivefold for a player who merges at random.
inline constexpr double kLevelEndShare = 0.25;
inline constexpr double kLevelEndShareOfThree = 0.05;
constexpr double levelEndShare(int numberCount)
{
    return numberCount <= kMinNumberCount ? kLevelEndShareOfThree : kLevelEndShare;
}
// The examples a band is measured on, for each kind of settings and count.
inline constexpr int kCalibrationExamples = 400;
inline constexpr std::uint64_t kCalibrationSeed = 2027;

// The band for the settings, from the table measured ahead.
const LevelBand& levelBandFor(const Settings& settings);

// Measures the band afresh: the examples the settings deal from the seed,
// cut at the shares above. This is what the table was made with.
LevelBand calibrateLevelBand(const Settings& settings, int examples = kCalibrationExamples,
                             std::uint64_t seed = kCalibrationSeed);

// 0 where the measure lies in the level's band; else how far outside it, in
// the measure's own terms, so that the nearest of several can be taken.
double distanceFromLevel(Level level, const LevelMeasure& measure, const LevelBand& band);

}  // namespace zivoka
