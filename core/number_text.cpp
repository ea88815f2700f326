// SPDX-License-Identifier: MIT
// How a number is written.
#include "number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace zivoka {

namespace {

// Scientific form as the standard library writes it: "1.25e+20", "1e-05".
std::string scientific(const std::string& digits, int exponent)
{
    std::string text(1, digits[0]);
    if (digits.size() > 1)
        text += "." + digits.substr(1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text + tail;
}

// Fixed form: the digits with the point where the exponent puts it. A whole
// number is written with all its digits exact, as to_chars chooses among
// texts of the same length the one nearest the value.
std::string fixed(const std::string& digits, int exponent, double magnitude)
{
    const int count = static_cast<int>(digits.size());
    if (exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    if (exponent + 1 >= count) {
        std::string whole(static_cast<std::size_t>(exponent) + 2, '\0');
        std::snprintf(whole.data(), whole.size(), "%.0f", magnitude);
        whole.pop_back();
        return whole;
    }
    return digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
           digits.substr(static_cast<std::size_t>(exponent + 1));
}

}  // namespace

std::string shortestText(double value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    const std::string sign = std::signbit(value) ? "-" : "";
    const double magnitude = std::fabs(value);
    if (magnitude == 0.0)
        return sign + "0";
    // The fewest significant digits that read back as the same value.
    char buffer[40];
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, magnitude);
        if (std::strtod(buffer, nullptr) == magnitude)
            break;
    }
    std::string digits;
    const char* c = buffer;
    for (; *c != 'e'; ++c)
        if (*c != '.')
            digits += *c;
    const int exponent = std::atoi(c + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    // Of the two forms the shorter, the fixed one where they are as long.
    const std::string f = fixed(digits, exponent, magnitude);
    const std::string s = scientific(digits, exponent);
    return sign + (f.size() <= s.size() ? f : s);
}

std::string numberText(double value)
{
    constexpr double kExactIntegerLimit = 9007199254740992.0;  // 2^53
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < kExactIntegerLimit)
        return std::to_string(static_cast<std::int64_t>(value));  // -0.0 converts to 0
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
#else
    // Libraries without a floating-point to_chars (Emscripten's, say) write the same text this way.
    return shortestText(value);
#endif
}

}  // namespace zivoka
