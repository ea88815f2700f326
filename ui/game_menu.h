// SPDX-License-Identifier: MIT
// The player's commands on the window: keys, and the game panel's context
// menu that lists the same actions with their keys.
#pragma once

#include "core/control_surface.h"

#include <QList>

class QAction;

namespace zivoka::ui {

class WindowSurface;

// Undo Ctrl+Z, redo Ctrl+Shift+Z and Ctrl+Y, hint F4, copy Ctrl+C, open
// Ctrl+O, paste Ctrl+V, example of the day Ctrl+D, statistics F6.
QList<QAction*> installGameMenu(WindowSurface& surface);

}  // namespace zivoka::ui
