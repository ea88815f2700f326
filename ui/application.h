// SPDX-License-Identifier: MIT
// What the Qt application needs before the window is made.
#pragma once

class QApplication;

namespace zivoka::ui {

// The program's own look on every desktop: Fusion with its standard palette
// and the window's font, so that no platform theme changes the fixed layout.
void setUpApplication(QApplication& app);

}  // namespace zivoka::ui
