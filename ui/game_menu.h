// SPDX-License-Identifier: MIT
// The player's commands on the window: keys, and the game panel's context
// menu that lists the same actions with their keys.
#pragma once

#include "core/command.h"

#include <QList>

#include <functional>

class QAction;

namespace zivoka::ui {

class GameWindow;

// Undo Ctrl+Z, redo Ctrl+Shift+Z and Ctrl+Y, hint F4, copy Ctrl+C, open
// Ctrl+O, paste Ctrl+V, example of the day Ctrl+D, statistics F6; the menu
// opens from a right click, Shift+F10 and the menu key.
QList<QAction*> installGameMenu(GameWindow& window, const std::function<void(Command)>& giveCommand);

}  // namespace zivoka::ui
