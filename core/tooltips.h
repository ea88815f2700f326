// SPDX-License-Identifier: MIT
// What each control's tooltip says, as the window and the page show it: the
// key that plays the control, where it has one.
#pragma once

#include "controls.h"

#include <string>

namespace zivoka {

// The tooltip of one element: "Число в ячейке 3 (клавиша 3)"; empty where it has none.
std::string tooltipOf(Control control, int index);

}  // namespace zivoka
