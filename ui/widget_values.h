// SPDX-License-Identifier: MIT
// What a widget shows, whatever kind it is: its text, its value, and whether
// it is shown.
#pragma once

#include <QString>

class QWidget;

namespace zivoka::ui {

// A label's text, a button's or a panel's title; empty for other widgets.
QString textOf(const QWidget* w);
// Changes the text where it differs from what the widget shows.
void setText(QWidget* w, const QString& text);
// A scroll bar's position, or whether a box or an option is checked.
void setValue(QWidget* w, int value);
void setShown(QWidget& widget, bool shown);

}  // namespace zivoka::ui
