// SPDX-License-Identifier: MIT
// How numbers are written.
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace zivoka {
namespace {

TEST(NumberText, WholeNumbersAreBareDigits)
{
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

}  // namespace
}  // namespace zivoka
