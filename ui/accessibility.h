// SPDX-License-Identifier: MIT
// What a screen reader says of the window's controls: the view's words for
// each element, kept current as they change, and the view's announcements.
#pragma once

#include "core/view.h"

#include <string_view>

class QWidget;

namespace zivoka::ui {

// The element's name and description; where the view gives no name, its caption names it.
void nameForScreenReaders(QWidget* widget, const ElementView& element);
// A new example, said on the control of the window that has the keyboard,
// as Qt 6.4 has no announcements of its own: its name with the new answer.
void announce(QWidget& window, std::string_view answer);
// The focus moved: a name that carried an announcement is plain again.
void endAnnouncement(QWidget* widget);

}  // namespace zivoka::ui
