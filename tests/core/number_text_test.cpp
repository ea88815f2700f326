// SPDX-License-Identifier: MIT
// How numbers are written.
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace zivoka {
namespace {

// Compares whole numbers with fixed strings, reads a fraction back, and holds shortestText against
// std::to_chars over tens of thousands of doubles. That last comparison is built only where the
// library has to_chars for floating point.
TEST(NumberText, WholeNumbersAreBareDigits)
{
    // Negative zero has its own row because its sign bit must not show up as a minus.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},       {-0.0, "0"},           {7.0, "7"},
        {-7.0, "-7"},     {10000.0, "10000"},    {-32768.0, "-32768"},
        {32767.0, "32767"}, {16777216.0, "16777216"}, {static_cast<double>(-10900.0f), "-10900"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

TEST(NumberText, FractionsReadBackExactly)
{
    EXPECT_EQ(numberText(1.5), "1.5");
    EXPECT_EQ(numberText(-0.25), "-0.25");
    EXPECT_EQ(std::stod(numberText(1.0 / 3.0)), 1.0 / 3.0);
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
std::string toChars(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end comes from result.ptr.
    return std::string(buffer, result.ptr);
}

// Where both paths exist they must give the same text, for every kind of value.
TEST(ShortestText, GivesWhatToCharsGives)
{
    std::vector<double> values{0.5,    -0.25,  1.0 / 3.0, 1e-5,    1.23e-4,  0.000123, 123456.5, 1e20,
                               1e21,   1.5e16, 9.1e15,    2e-308, 1e308,    5e-324,   -1e-7,    1234567.5,
                               std::ldexp(1.0, 60), 12345678901234568.0, 0.1, 100.25, -9.75e-3};
    // A fixed start gives the same values on every run, so a difference can be repeated.
    std::uint64_t state = 0x9e3779b97f4a7c15ULL;
    for (int i = 0; i < 20000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        double v;
        const std::uint64_t bits = state;
        std::memcpy(&v, &bits, sizeof v);
        // Arbitrary bits may also form an infinity or a NaN, which are left out.
        if (std::isfinite(v))
            values.push_back(v);
        // The shift leaves 24 bits, which a float holds exactly, giving steps of 1/1024 below
        // 16384.
        values.push_back(static_cast<double>(static_cast<float>(state >> 40) / 1024.0f));
        values.push_back(std::ldexp(static_cast<double>(state >> 12), static_cast<int>(state % 120) - 60));
    }
    int differing = 0;
    for (double v : values) {
        // Every difference is counted but only the first five are printed.
        if (shortestText(v) != toChars(v) && ++differing <= 5)
            ADD_FAILURE() << "shortestText " << shortestText(v) << " but to_chars " << toChars(v);
    }
    EXPECT_EQ(differing, 0);
}
#endif

}  // namespace
}  // namespace zivoka
