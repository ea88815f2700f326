// SPDX-License-Identifier: MIT
// What a screen reader says of the window's controls: every value a sighted
// player reads is in a name, kept current as it changes.
#pragma once

#include "core/control_surface.h"

class QWidget;

namespace zivoka::ui {

struct WindowWidgets;

// Names and descriptions for every control the logic reaches.
void describeForScreenReaders(const WindowWidgets& widgets);
// A caption changed: the names that carry it follow. A new answer is also
// said on the control that has the keyboard focus, as Qt 6.4 has no
// announcements of its own.
void describeCaption(const WindowWidgets& widgets, Control control, int index);
// The focus moved: a name that carried an announcement is plain again.
void endAnnouncement(QWidget* widget);

}  // namespace zivoka::ui
