// SPDX-License-Identifier: MIT
// What a widget shows, read and changed the same way for each kind of widget.
#include "widget_values.h"

#include "accessibility.h"
#include "widgets.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollBar>

namespace zivoka::ui {

QString textOf(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (auto* frame = dynamic_cast<const Panel*>(w))
        return frame->titleText();
    return {};
}

void setText(QWidget* w, const QString& text)
{
    if (textOf(w) == text)
        return;
    if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(text);
    else if (auto* frame = dynamic_cast<Panel*>(w))
        frame->changeTitle(text);
}

void setValue(QWidget* w, int value)
{
    if (auto* scroll = qobject_cast<QScrollBar*>(w))
        scroll->setValue(value);
    else if (auto* button = qobject_cast<QAbstractButton*>(w); button != nullptr && button->isCheckable())
        button->setChecked(value != 0);
}

// A widget shown again is a new object on the accessibility bus.
void setShown(QWidget& widget, bool shown)
{
    widget.setVisible(shown);
    if (shown)
        renewOnTheBus(widget);
}

}  // namespace zivoka::ui
