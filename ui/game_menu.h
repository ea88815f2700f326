// SPDX-License-Identifier: MIT
// The player's commands on the window: keys, and the game panel's context
// menu that lists the same actions with their keys.
#pragma once

#include "core/command.h"
#include "core/level.h"
#include "core/view.h"

#include <QList>

#include <functional>

class QAction;

namespace zivoka::ui {

class GameWindow;

// Every command of the key table with its keys, the items of a choice in a
// submenu of their own; the menu opens from a right click, Shift+F10 and
// the menu key.
QList<QAction*> installGameMenu(GameWindow& window, const std::function<void(Command)>& giveCommand);
// Checks the radio items of the menu's choices as the game has chosen:
// the actions as installGameMenu gave them, a command's each.
void checkMenuItems(const QList<QAction*>& actions, Level level);
// Greys the items of commands the view does not offer; their keys still
// reach the game, which says why they do nothing.
void offerMenuItems(const QList<QAction*>& actions, const View& view);

}  // namespace zivoka::ui
