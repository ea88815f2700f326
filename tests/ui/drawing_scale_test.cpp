// SPDX-License-Identifier: MIT
// The scale the pictures are drawn at, whatever the environment made of the screen's.
#include "ui/pictures.h"

#include <gtest/gtest.h>

#include <limits>

namespace zivoka {
namespace {

TEST(DrawingScale, EveryScaleTheEnvironmentGivesIsHeldWhereAPictureFitsAnInt)
{
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const struct {
        double screen;
        double drawn;
    } cases[] = {
        {1, 1}, {2, 2}, {1.25, 1.25}, {0.5, 0.5},      // what screens give
        {0, 0.25}, {1e-9, 0.25}, {-3, 0.25},            // QT_SCALE_FACTOR=0, tiny or negative
        {1e9, 8}, {kInf, 8}, {-kInf, 1}, {kNan, 1},     // huge, or no number at all
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::drawingScale(c.screen), c.drawn) << c.screen;
    // The largest picture at the largest scale still has its size in an int.
    EXPECT_LT(static_cast<double>(ui::kPaperSize.width()) * ui::drawingScale(kInf), 1e6);
}

}  // namespace
}  // namespace zivoka
