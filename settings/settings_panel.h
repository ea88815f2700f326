// SPDX-License-Identifier: MIT
// The settings panel: every change takes effect at once; the save button
// writes values.dat and is enabled only while there is something to save.
#pragma once

#include "core/program.h"

#include <string>

namespace zivoka {

// Opens the panel showing the current settings, with nothing to save yet.
void showSettingsPanel(Program& program);

// The panel's handlers: the scroll bar, either operation-group box, a range
// option, and the save button.
void numberCountChanged(Program& program);
void operationGroupsClicked(Program& program);
void rangeClicked(Program& program, int option);
void saveClicked(Program& program);

}  // namespace zivoka
