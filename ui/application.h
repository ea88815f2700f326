// SPDX-License-Identifier: MIT
// What the Qt application needs before the window is made, and how it ends.
#pragma once

class QApplication;
class QWidget;

namespace zivoka::ui {

// The window draws everything itself in Fusion, so a desktop's platform
// theme (GTK's on GNOME: tens of milliseconds and megabytes) would only slow
// the start. Qt picks a theme plugin from the desktop's name, so the game
// hides that name from Qt; a theme the user names explicitly still wins.
// Call before the QApplication is made.
void declineDesktopTheme();

// Qt gives up on a platform it cannot open (no display, say) with a fatal
// message, advice to reinstall and a core dump. While this is in force the
// game prints one line that says why instead, and exits with status 1.
// Call before the QApplication is made; end it once the application stands.
void sayWhyWhenNoWindowCanOpen();
void endSayingWhy();

// The program's own look on every desktop: Fusion with its standard palette
// and the window's font, so that no platform theme changes the fixed layout.
void setUpApplication(QApplication& app);

// SIGTERM, SIGINT and SIGHUP close the window as its close box does, so
// the game ends cleanly when the session does.
void closeOnTerminationSignals(QWidget& window);

}  // namespace zivoka::ui
