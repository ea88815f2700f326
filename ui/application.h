// SPDX-License-Identifier: MIT
// What the Qt application needs before the window is made.
#pragma once

class QApplication;

namespace zivoka::ui {

// The window draws everything itself in Fusion, so a desktop's platform
// theme (GTK's on GNOME: tens of milliseconds and megabytes) would only slow
// the start. Qt picks a theme plugin from the desktop's name, so the game
// hides that name from Qt; a theme the user names explicitly still wins.
// Call before the QApplication is made.
void declineDesktopTheme();

// The program's own look on every desktop: Fusion with its standard palette
// and the window's font, so that no platform theme changes the fixed layout.
void setUpApplication(QApplication& app);

}  // namespace zivoka::ui
