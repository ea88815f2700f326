// SPDX-License-Identifier: MIT
// Switching between the window's views.
#include "panels.h"

namespace zivoka {

void showPanel(ControlSurface& surface, Panel panel)
{
    surface.setVisible(Control::Frame1, 0, panel == Panel::Game);
    surface.setVisible(Control::Frame2, 0, panel == Panel::Settings);
    surface.setVisible(Control::Frame3, 0, panel == Panel::Help);
}

}  // namespace zivoka
