// SPDX-License-Identifier: MIT
// The four settings that shape every example, as the program holds them while it runs.
#pragma once

#include <cstdint>

namespace zivoka {

struct Settings {
    std::uint8_t numberCount = 5;     // 3 to 10
    std::uint8_t mulDivEnabled = 1;   // 0 or 1
    std::uint8_t rootPowEnabled = 0;  // 0 or 1
    std::uint8_t rangeIndex = 1;      // 0 "-10...10", 1 "-50...50", 2 "-100...100"

    bool operator==(const Settings&) const = default;
};

inline constexpr int kMinNumberCount = 3;
inline constexpr int kMaxNumberCount = 10;
inline constexpr int kRangeCount = 3;

}  // namespace zivoka
