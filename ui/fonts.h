// SPDX-License-Identifier: MIT
// The window's one font family at the sizes the layout was made for.
#pragma once

#include <QFont>

namespace zivoka::ui {

inline constexpr double kSmallPoints = 8.25;
inline constexpr double kMediumPoints = 9.75;
inline constexpr double kLargePoints = 12.0;

// "MS Sans Serif" is asked for first; where it is missing, metric-compatible
// families with Cyrillic stand in, narrowest first so no caption is cut off.
void installFontSubstitutes();

enum class Weight { Regular, Bold };
QFont gameFont(double points, Weight weight = Weight::Regular, bool underline = false);

}  // namespace zivoka::ui
