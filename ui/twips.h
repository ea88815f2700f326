// SPDX-License-Identifier: MIT
// The layout is given in twips; Qt places widgets in logical pixels.
#pragma once

#include "core/layout.h"

#include <QRect>

namespace zivoka::ui {

using layout::pixels;

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

constexpr QRect twipsRect(const layout::Rect& rect)
{
    return twipsRect(rect.left, rect.top, rect.width, rect.height);
}

}  // namespace zivoka::ui
