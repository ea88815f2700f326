// SPDX-License-Identifier: MIT
// The bands of the levels, and how they are measured.
#include "level_bands.h"

#include "example_generator.h"

#include "core/program.h"
#include "core/random_source.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace zivoka {

namespace {

// Two operation switches, three ranges, eight counts.
constexpr int kCountsMeasured = kMaxNumberCount - kMinNumberCount + 1;
constexpr int kSettingsKinds = 2 * 2 * kRangeCount;

// Made by level_bands_tool, which calls calibrateLevelBand for every row.
constexpr std::array<std::array<LevelBand, kCountsMeasured>, kSettingsKinds> kBands = {{
#include "level_bands_table.inc"
}};

constexpr std::size_t kindOf(const Settings& settings)
{
    return static_cast<std::size_t>((settings.mulDivEnabled != 0 ? 1 : 0) * 2 * kRangeCount +
                                    (settings.rootPowEnabled != 0 ? 1 : 0) * kRangeCount +
                                    std::min<int>(settings.rangeIndex, kRangeCount - 1));
}

template <class T>
T atShare(std::vector<T> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

}  // namespace

const LevelBand& levelBandFor(const Settings& settings)
{
    const int count = std::clamp<int>(settings.numberCount, kMinNumberCount, kMaxNumberCount);
    return kBands[kindOf(settings)][static_cast<std::size_t>(count - kMinNumberCount)];
}

LevelBand calibrateLevelBand(const Settings& settings, int examples, std::uint64_t seed)
{
    Program program(std::make_unique<SeededRandomSource>(seed));
    program.settings = settings;
    std::vector<double> easiness;
    std::vector<int> largest;
    for (int i = 0; i < examples; ++i) {
        newExample(program);
        const LevelMeasure measure = measureOfDealt(program);
        easiness.push_back(measure.easiness);
        largest.push_back(measure.largestOnTheWay);
    }
    const double share = levelEndShare(settings.numberCount);
    return {atShare(easiness, 1.0 - share), atShare(largest, 0.5), atShare(easiness, share)};
}

double distanceFromLevel(Level level, const LevelMeasure& measure, const LevelBand& band)
{
    switch (level) {
    case Level::AsSettings: return 0.0;
    case Level::Easy:
        return std::max(0.0, band.easyFrom - measure.easiness) +
               (measure.largestOnTheWay > band.easyLargestUpTo ? 1.0 : 0.0);
    // The quarters' own edges belong to the middle too: where the measure
    // takes few values (few numbers, sums alone), many examples lie on them.
    case Level::Medium:
        if (measure.easiness < band.hardUpTo)
            return band.hardUpTo - measure.easiness;
        return measure.easiness > band.easyFrom ? measure.easiness - band.easyFrom : 0.0;
    case Level::Hard: return measure.easiness <= band.hardUpTo ? 0.0 : measure.easiness - band.hardUpTo;
    }
    return 0.0;
}

}  // namespace zivoka
