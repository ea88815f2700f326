// SPDX-License-Identifier: MIT
// Keyboard play: keys click the same buttons a mouse would, and do nothing
// where the button is hidden or disabled.
#pragma once

#include "core/controls.h"

#include <functional>

namespace zivoka::ui {

class GameWindow;

using PressByKey = std::function<void(ElementRef)>;

// 1 to 9 and 0: the number buttons of slots 0 to 9; each operation its key;
// F2 "Старт", F1 "Справка", F3 the solution, which asks for it.
// The keys of the numbers and the operations press them through the game
// (pressByKey), the others click their button where it is in reach. Also
// the tooltips that name each key, and the tab order.
void installKeyboardPlay(GameWindow& window, const PressByKey& pressByKey, const std::function<void()>& askForSolution);

}  // namespace zivoka::ui
