// SPDX-License-Identifier: MIT
// The settings panel: every change takes effect at once; the save button
// writes values.dat and is offered only while there is something to save.
#pragma once

#include "core/program.h"

namespace zivoka {

// Opens the panel showing the player's own settings, with nothing to save yet.
void showSettingsPanel(Program& program);

// The player moved the count's scroll bar to value.
void numberCountChanged(Program& program, int value);
// The player checked (or cleared) the box of operation group box, 0 or 1.
void operationGroupChanged(Program& program, int box, bool checked);
// The player chose the range option.
void rangeChosen(Program& program, int option);
void saveClicked(Program& program);

}  // namespace zivoka
