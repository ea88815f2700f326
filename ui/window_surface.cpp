// SPDX-License-Identifier: MIT
// The window as the logic's control surface.
#include "window_surface.h"

#include "accessibility.h"
#include "form1.h"
#include "game_menu.h"
#include "keyboard.h"
#include "message_box.h"
#include "toolbar.h"
#include "widgets.h"
#include "window_texts.h"
#include "window_placement.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QInputDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>

namespace zivoka::ui {

namespace {

template <class W, std::size_t N>
std::vector<QWidget*> elements(const std::array<W*, N>& array)
{
    return {array.begin(), array.end()};
}

}  // namespace

WindowSurface::WindowSurface(Form1& window) : QObject(&window), window_(window)
{
    mapWidgets();
    connectEvents();
    installKeyboardPlay(window_, window_.widgets(), [this] { askForSolution(); });
    installGameMenu(window_, window_.widgets(), [this](Command command) { giveCommand(command); });
}

void WindowSurface::mapWidgets()
{
    const WindowWidgets& w = window_.widgets();
    auto set = [this](Control control, std::vector<QWidget*> elements) {
        widgets_[static_cast<std::size_t>(control)] = std::move(elements);
    };
    set(Control::Frame1, {w.gamePanel});
    set(Control::Frame2, {w.settingsPanel});
    set(Control::Frame3, {w.helpPanel});
    set(Control::Command2, elements(w.numberButtons));
    set(Control::Label10, elements(w.numberLabels));
    set(Control::Command3, elements(w.operationButtons));
    set(Control::Label14, elements(w.previewLabels));
    set(Control::Label11, {w.answerLabel});
    set(Control::Command4, {w.anotherExampleButton});
    set(Control::Command1, {w.saveButton});
    set(Control::HScroll1, {w.countScrollBar});
    set(Control::Check2, elements(w.groupBoxes));
    set(Control::Option1, elements(w.rangeOptions));
    set(Control::Label1, {w.countLabel});
    std::vector<QWidget*> toolbar{w.toolbar};
    for (int i = 1; i <= Toolbar::kButtonCount; ++i)
        toolbar.push_back(w.toolbar->button(i));
    set(Control::Toolbar1, std::move(toolbar));
}

void WindowSurface::connectEvents()
{
    const WindowWidgets& w = window_.widgets();
    for (int i = 0; i < kMaxNumberCount; ++i)
        connect(w.numberButtons[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { raiseEvent(Control::Command2, i); });
    for (int k = 0; k < kOperationCount; ++k)
        connect(w.operationButtons[static_cast<std::size_t>(k)], &QPushButton::clicked, this,
                [this, k] { raiseEvent(Control::Command3, k); });
    connect(w.anotherExampleButton, &QPushButton::clicked, this, [this] { raiseEvent(Control::Command4, 0); });
    connect(w.saveButton, &QPushButton::clicked, this, [this] { raiseEvent(Control::Command1, 0); });
    connect(w.countScrollBar, &QScrollBar::valueChanged, this, [this] { raiseEvent(Control::HScroll1, 0); });
    // A check box's or option button's event follows its value, whether the
    // player or the program changed it.
    for (int i = 0; i < static_cast<int>(w.groupBoxes.size()); ++i)
        connect(w.groupBoxes[static_cast<std::size_t>(i)], &QCheckBox::toggled, this,
                [this, i] { raiseEvent(Control::Check2, i); });
    for (int j = 0; j < kRangeCount; ++j)
        connect(w.rangeOptions[static_cast<std::size_t>(j)], &QRadioButton::toggled, this, [this, j](bool selected) {
            if (selected)
                raiseEvent(Control::Option1, j);
        });
    // An announcement lasts while the player stays on the control.
    connect(qApp, &QApplication::focusChanged, this, [](QWidget* old, QWidget*) { endAnnouncement(old); });
    connect(w.toolbar, &Toolbar::buttonClicked, this, [this](int index) { raiseEvent(Control::Toolbar1, index); });
    w.answerLabel->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w.answerLabel, &QLabel::customContextMenuRequested, this, &WindowSurface::askForSolution);
}

void WindowSurface::giveCommand(Command command)
{
    if (commandNeedsTheGamePanel(command) && !window_.widgets().gamePanel->isVisible())
        return;
    raiseCommand(command);
}

void WindowSurface::askForSolution()
{
    if (window_.widgets().answerLabel->isVisible())
        raiseEvent(Control::Label11, 0);
}

QWidget* WindowSurface::widget(Control control, int index) const
{
    const auto c = static_cast<std::size_t>(control);
    if (c >= widgets_.size() || index < 0 || static_cast<std::size_t>(index) >= widgets_[c].size())
        return nullptr;
    return widgets_[c][static_cast<std::size_t>(index)];
}

void WindowSurface::setCaption(Control control, int index, std::string_view text)
{
    QWidget* w = widget(control, index);
    if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(toQString(text));
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(toQString(text));
    else if (auto* frame = dynamic_cast<Panel*>(w))
        frame->changeTitle(toQString(text));
    if (w != nullptr)
        describeCaption(window_.widgets(), control, index);
}

std::string WindowSurface::caption(Control control, int index) const
{
    QWidget* w = widget(control, index);
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text().toStdString();
    if (auto* frame = dynamic_cast<Panel*>(w))
        return frame->titleText().toStdString();
    return {};
}

void WindowSurface::setVisible(Control control, int index, bool visible)
{
    QWidget* w = widget(control, index);
    if (w == nullptr)
        return;
    w->setVisible(visible);
    // A panel that comes or goes repaints the whole window: Qt then hands the
    // display one rectangle, which it shows in one step, instead of the
    // panel's many small ones, between which a frame would show it half drawn.
    if (control == Control::Frame1 || control == Control::Frame2 || control == Control::Frame3)
        window_.update();
}

void WindowSurface::setEnabled(Control control, int index, bool enabled)
{
    if (QWidget* w = widget(control, index))
        w->setEnabled(enabled);
}

void WindowSurface::setValue(Control control, int index, int value)
{
    QWidget* w = widget(control, index);
    if (auto* scroll = qobject_cast<QScrollBar*>(w))
        scroll->setValue(value);
    else if (auto* button = qobject_cast<QAbstractButton*>(w); button != nullptr && button->isCheckable())
        button->setChecked(value != 0);
}

int WindowSurface::value(Control control, int index) const
{
    QWidget* w = widget(control, index);
    if (auto* scroll = qobject_cast<QScrollBar*>(w))
        return scroll->value();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->isChecked() ? 1 : 0;
    return 0;
}

void WindowSurface::showWindow()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window_.move(windowPosition(screen->availableGeometry(), window_.frameGeometry().size()));
    window_.show();
}

int WindowSurface::messageBox(std::string_view text, std::string_view title, int style)
{
    const int answer = showMessageBox(&window_, toQString(text), toQString(title), style);
    keepKeyboardFocus();
    return answer;
}

// After a box closes the keyboard must still reach the game, also where no
// window manager gives the focus back: to the control that had it, or else
// to the first one in reach.
void WindowSurface::keepKeyboardFocus()
{
    if (!window_.isVisible())
        return;
    window_.activateWindow();
    QWidget* focus = window_.focusWidget();
    if (focus != nullptr && focus->isVisible() && focus->isEnabled()) {
        focus->setFocus(Qt::OtherFocusReason);
        return;
    }
    const WindowWidgets& w = window_.widgets();
    std::vector<QWidget*> candidates{w.anotherExampleButton};
    candidates.insert(candidates.end(), w.numberButtons.begin(), w.numberButtons.end());
    for (int i = 1; i <= Toolbar::kButtonCount; ++i)
        candidates.push_back(w.toolbar->button(i));
    for (QWidget* candidate : candidates)
        if (candidate->isVisible() && candidate->isEnabled()) {
            candidate->setFocus(Qt::OtherFocusReason);
            return;
        }
}

std::optional<std::string> WindowSurface::askText(std::string_view prompt, std::string_view title)
{
    QInputDialog dialog(&window_);
    dialog.setWindowTitle(toQString(title));
    dialog.setLabelText(toQString(prompt));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setOkButtonText(texts::kOk);
    dialog.setCancelButtonText(texts::kCancel);
    dialog.setWindowModality(Qt::ApplicationModal);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    keepKeyboardFocus();
    if (!accepted)
        return std::nullopt;
    return dialog.textValue().toStdString();
}

void WindowSurface::setClipboardText(std::string_view text)
{
    QGuiApplication::clipboard()->setText(toQString(text));
}

std::string WindowSurface::clipboardText() const
{
    return QGuiApplication::clipboard()->text().toStdString();
}

// The program is its one window: closing it ends the event loop, as the
// close box does, saving nothing.
void WindowSurface::endProgram()
{
    window_.close();
}

}  // namespace zivoka::ui
