// SPDX-License-Identifier: MIT
// Where the window opens: centred where it fits, never above or left of the screen.
#include "ui/window_placement.h"

#include <gtest/gtest.h>

#include <climits>

namespace zivoka {
namespace {

TEST(WindowPlacement, CentredWhereItFitsAndTopLeftOnTheScreenWhereNot)
{
    const struct {
        QRect available;
        QSize window;
        QPoint expected;
    } cases[] = {
        {QRect(0, 0, 1024, 768), QSize(391, 432), QPoint(316, 168)},
        {QRect(0, 32, 1024, 736), QSize(391, 432), QPoint(316, 184)},    // a panel along the top
        {QRect(1920, 0, 1280, 1024), QSize(391, 432), QPoint(2364, 296)}, // a second screen
        {QRect(0, 0, 512, 384), QSize(782, 864), QPoint(0, 0)},           // scale 2 on a small screen
        {QRect(0, 0, 256, 192), QSize(1564, 1728), QPoint(0, 0)},         // scale 4 on 1024 x 768
        {QRect(0, 0, 800, 400), QSize(391, 432), QPoint(204, 0)},         // too low only
        {QRect(10, 20, 391, 432), QSize(391, 432), QPoint(10, 20)},
        // What a screen's area comes to under a scale of 0 or NaN: every int.
        {QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX)), QSize(391, 432), QPoint(-196, -216)},
        {QRect(QPoint(0, 0), QPoint(INT_MAX, INT_MAX)), QSize(391, 432), QPoint(1073741628, 1073741608)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::windowPosition(c.available, c.window), c.expected)
            << c.available.x() << "," << c.available.y() << " " << c.available.width() << "x" << c.available.height();
}

}  // namespace
}  // namespace zivoka
