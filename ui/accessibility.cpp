// SPDX-License-Identifier: MIT
// What a screen reader says of the window's controls.
#include "accessibility.h"

#include "app/screen_reader_names.h"

#include "window_widgets.h"
#include "toolbar.h"
#include "widgets.h"
#include "window_texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVariant>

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

void name(QWidget* widget, const QString& text)
{
    widget->setProperty(kPlainName, text);
    rename(widget, text);
}

// A number button speaks for its slot: which one, its number and its mark.
void describeSlot(const WindowWidgets& widgets, int slot)
{
    const auto s = static_cast<std::size_t>(slot);
    const std::string number = widgets.numberLabels[s]->text().toStdString();
    name(widgets.numberButtons[s], toQString(slotName(slot, number, widgets.numberButtons[s]->text().toStdString())));
    name(widgets.numberLabels[s], toQString(numberName(slot, number)));
}

// A preview and its button say what pressing the button would give.
void describeOperation(const WindowWidgets& widgets, int k)
{
    const auto K = static_cast<std::size_t>(k);
    const OperationNames names = operationNames(k, widgets.previewLabels[K]->text().toStdString());
    name(widgets.previewLabels[K], toQString(names.preview));
    name(widgets.operationButtons[K], toQString(names.button));
}

// The new answer, said on the control the player is on.
void announceAnswer(const WindowWidgets& widgets)
{
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus->window() != widgets.gamePanel->window() || !widgets.gamePanel->isVisible())
        return;
    const QString plain = focus->property(kPlainName).isValid() ? focus->property(kPlainName).toString()
                                                                 : focus->accessibleName();
    focus->setProperty(kPlainName, plain);
    rename(focus, toQString(newExampleAnnouncement(plain.toStdString(), widgets.answerLabel->text().toStdString())));
}

void describeSettings(const WindowWidgets& widgets)
{
    name(widgets.countLabel, widgets.countLabel->text());
    widgets.countScrollBar->setAccessibleName(QString::fromUtf8(zivoka::texts::kCountScrollName));
    for (QCheckBox* box : widgets.groupBoxes)
        box->setAccessibleName(box->text());
    for (QRadioButton* option : widgets.rangeOptions)
        option->setAccessibleName(toQString(rangeName(option->text().toStdString())));
    widgets.saveButton->setAccessibleName(QString::fromUtf8(zivoka::texts::kSaveName));
}

}  // namespace

void describeForScreenReaders(const WindowWidgets& widgets)
{
    for (Panel* panel : {widgets.gamePanel, widgets.settingsPanel, widgets.helpPanel})
        panel->setAccessibleName(panel->titleText());
    for (int slot = 0; slot < kMaxNumberCount; ++slot)
        describeSlot(widgets, slot);
    for (const OperationInfo& info : kOperations) {
        const auto k = static_cast<std::size_t>(indexOf(info.operation));
        widgets.operationButtons[k]->setAccessibleDescription(toQString(operationDescription(indexOf(info.operation))));
        describeOperation(widgets, indexOf(info.operation));
    }
    name(widgets.answerLabel, toQString(answerName(widgets.answerLabel->text().toStdString())));
    widgets.answerLabel->setAccessibleDescription(QString::fromUtf8(zivoka::texts::kAnswerDescription));
    name(widgets.anotherExampleButton, QString::fromUtf8(zivoka::texts::kAnotherExampleName));
    describeSettings(widgets);
    for (int i = 1; i <= Toolbar::kButtonCount; ++i) {
        QToolButton* button = widgets.toolbar->button(i);
        name(button, button->text());
    }
}

void describeCaption(const WindowWidgets& widgets, Control control, int index)
{
    switch (control) {
    case Control::Command2:
    case Control::Label10: describeSlot(widgets, index); break;
    case Control::Label14: describeOperation(widgets, index); break;
    case Control::Label11:
        name(widgets.answerLabel, toQString(answerName(widgets.answerLabel->text().toStdString())));
        announceAnswer(widgets);
        break;
    case Control::Label1: name(widgets.countLabel, widgets.countLabel->text()); break;
    default: break;
    }
}

void endAnnouncement(QWidget* widget)
{
    if (widget == nullptr || !widget->property(kPlainName).isValid())
        return;
    rename(widget, widget->property(kPlainName).toString());
}

}  // namespace zivoka::ui
