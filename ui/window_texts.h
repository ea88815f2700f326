// SPDX-License-Identifier: MIT
// Every text the window shows or speaks of its own: captions of the layout,
// tooltips, screen-reader names and the message boxes' buttons.
#pragma once

#include "core/texts.h"

#include <QString>

#include <array>

namespace zivoka::ui::texts {


// Tooltips that name each key.
inline const QString kNumberTip = QStringLiteral("Число в ячейке %1 (клавиша %2)");
inline const QString kOperationTip = QStringLiteral("%1 (клавиша %2)");
inline const std::array<QString, 4> kToolbarTips{QStringLiteral("Новый пример (клавиша F2)"),
                                                 QStringLiteral("Настройки игры"),
                                                 QStringLiteral("Как играть (клавиша F1)"),
                                                 QStringLiteral("Выйти из игры")};
inline const QString kAnswerTip = QStringLiteral("Ответ. Решение: правый щелчок или клавиша F3");
inline const QString kAnotherExampleTip = QStringLiteral("Другой пример, без ответа на этот");

// The game panel's context menu: what it offers, said where the panel is pointed at.
inline const QString kGameMenuTip =
    QStringLiteral("Правый щелчок или Shift+F10: отменить ход, подсказка, код примера, пример дня, статистика");

// The message boxes' buttons and the text question's, as the logic names them.
inline const QString kYes = QString::fromUtf8(zivoka::texts::kYes);
inline const QString kNo = QString::fromUtf8(zivoka::texts::kNo);
inline const QString kOk = QString::fromUtf8(zivoka::texts::kOk);
inline const QString kCancel = QString::fromUtf8(zivoka::texts::kCancel);

}  // namespace zivoka::ui::texts
