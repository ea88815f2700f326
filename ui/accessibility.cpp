// SPDX-License-Identifier: MIT
// What a screen reader says of the window's controls.
#include "accessibility.h"

#include "form1.h"
#include "toolbar.h"
#include "widgets.h"
#include "window_texts.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

namespace zivoka::ui {

namespace {

QString markInWords(const QString& mark)
{
    if (mark == QLatin1String("A"))
        return texts::kMarkA;
    if (mark == QLatin1String("B"))
        return texts::kMarkB;
    if (mark == QLatin1String(">"))
        return texts::kMarkFree;
    return texts::kMarkNone;
}

void describeOperations(const WindowWidgets& widgets)
{
    for (const OperationInfo& info : kOperations) {
        const auto k = static_cast<std::size_t>(indexOf(info.operation));
        const QString name = QString::fromUtf8(info.name.data(), static_cast<qsizetype>(info.name.size()));
        widgets.operationButtons[k]->setAccessibleName(name);
        widgets.operationButtons[k]->setAccessibleDescription(texts::kOperationDescription.arg(name));
        widgets.previewLabels[k]->setAccessibleName(texts::kPreviewName.arg(name.toLower()));
    }
}

void describeSettings(const WindowWidgets& widgets)
{
    widgets.countLabel->setAccessibleName(texts::kCountName);
    widgets.countScrollBar->setAccessibleName(texts::kCountScrollName);
    for (QCheckBox* box : widgets.groupBoxes)
        box->setAccessibleName(box->text());
    for (QRadioButton* option : widgets.rangeOptions)
        option->setAccessibleName(texts::kRangeName.arg(option->text()));
    widgets.saveButton->setAccessibleName(texts::kSaveName);
}

}  // namespace

void describeForScreenReaders(const WindowWidgets& widgets)
{
    widgets.gamePanel->setAccessibleName(texts::kGameTitle);
    widgets.settingsPanel->setAccessibleName(texts::kSettingsTitle);
    widgets.helpPanel->setAccessibleName(texts::kHelpTitle);
    for (int slot = 0; slot < kMaxNumberCount; ++slot) {
        describeSlot(widgets, slot);
        widgets.numberLabels[static_cast<std::size_t>(slot)]->setAccessibleName(texts::kNumberName.arg(slot + 1));
    }
    describeOperations(widgets);
    widgets.answerLabel->setAccessibleName(texts::kAnswerName);
    widgets.answerLabel->setAccessibleDescription(texts::kAnswerDescription);
    widgets.anotherExampleButton->setAccessibleName(texts::kAnotherExampleName);
    describeSettings(widgets);
    for (int i = 1; i <= Toolbar::kButtonCount; ++i) {
        QToolButton* button = widgets.toolbar->button(i);
        button->setAccessibleName(button->text());
    }
}

void describeSlot(const WindowWidgets& widgets, int slot)
{
    const auto s = static_cast<std::size_t>(slot);
    widgets.numberButtons[s]->setAccessibleName(
        texts::kSlotName.arg(slot + 1).arg(widgets.numberLabels[s]->text(), markInWords(widgets.numberButtons[s]->text())));
}

}  // namespace zivoka::ui
