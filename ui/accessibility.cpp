// SPDX-License-Identifier: MIT
// What a screen reader says of the window's controls.
#include "accessibility.h"

#include "app/screen_reader_names.h"

#include "widgets.h"

#include <QAccessible>
#include <QVariant>
#include <QWidget>

namespace zivoka::ui {

namespace {

// The name a control has without an announcement, kept beside the name.
constexpr const char* kPlainName = "zivokaPlainName";

// A new name; Qt tells a listening screen reader that it changed.
void rename(QWidget* widget, const QString& text)
{
    if (widget->accessibleName() != text)
        widget->setAccessibleName(text);
}

}  // namespace

QString plainName(const QWidget& widget)
{
    const QVariant plain = widget.property(kPlainName);
    return plain.isValid() ? plain.toString() : widget.accessibleName();
}

void nameForScreenReaders(QWidget* widget, const ElementView& element)
{
    const QString name = toQString(element.name.empty() ? element.caption : element.name);
    if (!name.isEmpty() || widget->property(kPlainName).isValid()) {
        widget->setProperty(kPlainName, name);
        rename(widget, name);
    }
    const QString description = toQString(element.description);
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

void announce(QWidget& control, std::string_view words)
{
    control.setProperty(kPlainName, plainName(control));
    rename(&control, toQString(words));
}

// Qt tells the bus of a widget shown only that it is "showing" again, never
// "visible": a screen reader that asked it while it was hidden keeps it as
// invisible, and its review of the window passes it by. The one it knew is
// gone, a new one stands in its place; Qt makes the widget's new one when
// it is next asked for it.
void renewOnTheBus(QWidget& widget)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* known = QAccessible::queryAccessibleInterface(&widget);
    if (known == nullptr)
        return;
    QAccessibleEvent gone(known, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
    QAccessibleEvent made(&widget, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&made);
}

void endAnnouncement(QWidget* widget)
{
    if (widget == nullptr || !widget->property(kPlainName).isValid())
        return;
    rename(widget, widget->property(kPlainName).toString());
}

}  // namespace zivoka::ui
