// SPDX-License-Identifier: MIT
// The widgets of the window that the game's logic reaches, by their role.
#pragma once

#include "core/operation.h"
#include "core/settings.h"

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace zivoka::ui {

class Panel;
class Toolbar;

// The widgets the game's logic reaches, by their role on the window.
struct WindowWidgets {
    Toolbar* toolbar = nullptr;
    Panel* gamePanel = nullptr;
    Panel* settingsPanel = nullptr;
    Panel* helpPanel = nullptr;
    std::array<QPushButton*, kMaxNumberCount> numberButtons{};
    std::array<QLabel*, kMaxNumberCount> numberLabels{};
    std::array<QPushButton*, kOperationCount> operationButtons{};
    std::array<QLabel*, kOperationCount> previewLabels{};
    QLabel* answerLabel = nullptr;
    QPushButton* anotherExampleButton = nullptr;
    QPushButton* saveButton = nullptr;
    QScrollBar* countScrollBar = nullptr;
    std::array<QCheckBox*, 2> groupBoxes{};
    std::array<QRadioButton*, kRangeCount> rangeOptions{};
    QLabel* countLabel = nullptr;
};

}  // namespace zivoka::ui
