// SPDX-License-Identifier: MIT
// How a number is written.
#include "number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace zivoka {

std::string numberText(double value)
{
    constexpr double kExactIntegerLimit = 9007199254740992.0;  // 2^53
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < kExactIntegerLimit)
        return std::to_string(static_cast<std::int64_t>(value));  // -0.0 converts to 0
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace zivoka
