// SPDX-License-Identifier: MIT
// Measures every level band and writes the table the engine is built with:
//   level_bands_tool > engine/level_bands_table.inc
#include "engine/level_bands.h"

#include <cstdio>

int main()
{
    using namespace zivoka;
    std::printf("// SPDX-License-Identifier: MIT\n"
                "// Made by level_bands_tool (%d examples a row, seed %llu): do not edit by hand.\n"
                "// Rows: ×÷ off/on, then ^√ off/on, then the range; columns: 3 to 10 numbers.\n",
                kCalibrationExamples, static_cast<unsigned long long>(kCalibrationSeed));
    for (int mulDiv = 0; mulDiv < 2; ++mulDiv)
        for (int rootPow = 0; rootPow < 2; ++rootPow)
            for (int range = 0; range < kRangeCount; ++range) {
                std::printf("{{");
                for (int count = kMinNumberCount; count <= kMaxNumberCount; ++count) {
                    const Settings settings{static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(mulDiv),
                                            static_cast<std::uint8_t>(rootPow), static_cast<std::uint8_t>(range)};
                    const LevelBand band = calibrateLevelBand(settings);
                    std::printf("%s{%.17g, %d, %.17g}", count == kMinNumberCount ? "" : ",\n  ", band.easyFrom,
                                band.easyLargestUpTo, band.hardUpTo);
                }
                std::printf("}},\n");
            }
    return 0;
}
