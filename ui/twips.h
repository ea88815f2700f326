// SPDX-License-Identifier: MIT
// The window's layout is given in twips; Qt places widgets in logical pixels.
#pragma once

#include <QPoint>
#include <QRect>

namespace zivoka::ui {

inline constexpr int kTwipsPerPixel = 15;  // 1440 twips to the inch at 96 dots per inch

// The one conversion used for every position and size: to the nearest pixel, halves up.
constexpr int pixels(int twips)
{
    return (twips * 2 + kTwipsPerPixel) / (2 * kTwipsPerPixel);
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

constexpr QPoint twipsPoint(int x, int y)
{
    return QPoint(pixels(x), pixels(y));
}

}  // namespace zivoka::ui
