// SPDX-License-Identifier: MIT
// Which of the window's views is in front: the intro screen or one of the three panels.
#pragma once

#include "control_surface.h"

namespace zivoka {

// None is the intro screen beneath every panel.
enum class Panel { None, Game, Settings, Help };

// Shows the one panel and hides the others, Frame1, Frame2, Frame3 in that order.
void showPanel(ControlSurface& surface, Panel panel);

}  // namespace zivoka
