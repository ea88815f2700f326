// SPDX-License-Identifier: MIT
// The program's navigation: the toolbar, the help panel and the exit question.
#pragma once

#include "core/layout.h"
#include "core/program.h"

namespace zivoka {

// The toolbar's buttons, numbered from 1 as the toolbar numbers them.
enum class ToolbarButton : int { Start = 1, Settings = 2, Help = 3, Exit = 4 };
inline constexpr int kToolbarButtonCount = layout::kToolbarButtonCount;

constexpr int indexOf(ToolbarButton button)
{
    return static_cast<int>(button);
}

void showHelpPanel(Program& program);
// Asks whether to end the program; "Да" ends it at once, saving nothing.
void confirmExit(Program& program);
// Toolbar button 1 to 4; any other index does nothing.
void pressToolbarButton(Program& program, int index);

}  // namespace zivoka
