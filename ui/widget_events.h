// SPDX-License-Identifier: MIT
// A widget's own events turned into what the player asks of the game: a left
// click on a widget that is no button, a key pressed at a bar's end.
#pragma once

#include <functional>

class QAbstractSlider;
class QWidget;

namespace zivoka::ui {

// Calls clicked for each left click on the widget, for as long as it lives.
void takeLeftClicks(QWidget& widget, std::function<void()> clicked);
// Calls asked with the value a key asked for past the bar's either end.
void takeKeysPastTheEnds(QAbstractSlider& slider, std::function<void(int)> asked);

}  // namespace zivoka::ui
