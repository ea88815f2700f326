// SPDX-License-Identifier: MIT
// The program's modal message boxes, by the style numbers the logic uses.
#pragma once

#include <QString>

class QWidget;

namespace zivoka::ui {

// Style 16: critical icon, OK; 48: exclamation icon, OK; 36: question icon,
// "Да" and "Нет". Returns 6 for "Да", 7 for "Нет", 1 for OK.
int showMessageBox(QWidget* parent, const QString& text, const QString& title, int style);

}  // namespace zivoka::ui
