// SPDX-License-Identifier: MIT
// What a screen reader says of the window's controls: the view's words for
// each element, kept current as they change, and the view's announcements.
#pragma once

#include "core/view.h"

#include <string_view>

class QString;
class QWidget;

namespace zivoka::ui {

// The element's name and description; where the view gives no name, its caption names it.
void nameForScreenReaders(QWidget* widget, const ElementView& element);
// A new example, said on the control the keyboard goes to, as Qt 6.4 has no
// announcements of its own: the view's words for it, until the keyboard leaves it.
void announce(QWidget& control, std::string_view words);
// The focus moved: a name that carried an announcement is plain again.
void endAnnouncement(QWidget* widget);
// The name the view gave, without an announcement said on it.
QString plainName(const QWidget& widget);
// A widget just shown, made a new object on the accessibility bus, which a
// screen reader asks afresh (see the source for why).
void renewOnTheBus(QWidget& widget);

}  // namespace zivoka::ui
