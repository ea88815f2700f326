// SPDX-License-Identifier: MIT
// Where the window opens on its screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace zivoka::ui {

// Centred in the screen's available area; where the window is larger than
// that area, its top left stays in it, so that the title bar and the toolbar
// are never off the screen.
QPoint windowPosition(QRect available, QSize window);

}  // namespace zivoka::ui
