// SPDX-License-Identifier: MIT
// The window as a surface.
#include "window_surface.h"

#include "accessibility.h"
#include "announcer.h"
#include "game_window.h"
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
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace zivoka::ui {

namespace {

bool isPanel(Control control)
{
    return control == Control::GamePanel || control == Control::SettingsPanel || control == Control::HelpPanel;
}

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

}  // namespace

WindowSurface::WindowSurface(GameWindow& window) : QObject(&window), window_(window)
{
    mapWidgets();
    announcer_ = new Announcer(&window_);
    connectEvents();
    installKeyboardPlay(window_, window_.widgets(), [this] { askForSolution(); });
    installGameMenu(window_, window_.widgets(), [this](Command command) { giveCommand(command); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window_);
    connect(escape, &QShortcut::activated, this, [this] { sendFromPlayer(CancelSearch{}); });
    busyDelay_ = new QTimer(this);
    busyDelay_->setSingleShot(true);
    busyDelay_->setInterval(kBusyCursorDelayMs);
    connect(busyDelay_, &QTimer::timeout, this, [this] {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        busyCursor_ = true;
    });
}

void WindowSurface::showBusy(bool busy)
{
    if (busy) {
        if (!busyDelay_->isActive() && !busyCursor_)
            busyDelay_->start();
        return;
    }
    busyDelay_->stop();
    if (std::exchange(busyCursor_, false))
        QApplication::restoreOverrideCursor();
}

// Every element of the control table is the widget the layout built under
// its name; the toolbar's buttons are the toolbar's own.
void WindowSurface::mapWidgets()
{
    Toolbar* toolbar = window_.widgets().toolbar;
    for (const ControlInfo& info : kControls)
        for (int i = 0; i < info.elements; ++i) {
            QWidget* w = window_.placed(elementId(info.control, i));
            if (info.control == Control::Toolbar)
                w = i == 0 ? static_cast<QWidget*>(toolbar) : toolbar->button(i);
            widgets_[static_cast<std::size_t>(info.control)].push_back(w);
        }
}

void WindowSurface::sendFromPlayer(const Intent& intent)
{
    if (!drawing_)
        send(intent);
}

void WindowSurface::connectEvents()
{
    const WindowWidgets& w = window_.widgets();
    for (int i = 0; i < kMaxNumberCount; ++i)
        connect(w.numberButtons[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { sendFromPlayer(Press{Control::SlotButton, i}); });
    for (int k = 0; k < kOperationCount; ++k)
        connect(w.operationButtons[static_cast<std::size_t>(k)], &QPushButton::clicked, this,
                [this, k] { sendFromPlayer(Press{Control::OperationButton, k}); });
    connect(w.anotherExampleButton, &QPushButton::clicked, this,
            [this] { sendFromPlayer(Press{Control::AnotherExample, 0}); });
    connect(w.saveButton, &QPushButton::clicked, this, [this] { sendFromPlayer(Press{Control::Save, 0}); });
    connect(w.countScrollBar, &QScrollBar::valueChanged, this,
            [this](int value) { sendFromPlayer(ChangeValue{Control::CountScroll, 0, value}); });
    for (int i = 0; i < static_cast<int>(w.groupBoxes.size()); ++i)
        connect(w.groupBoxes[static_cast<std::size_t>(i)], &QCheckBox::toggled, this,
                [this, i](bool checked) { sendFromPlayer(ChangeValue{Control::GroupBox, i, checked ? 1 : 0}); });
    for (int j = 0; j < kRangeCount; ++j)
        connect(w.rangeOptions[static_cast<std::size_t>(j)], &QRadioButton::toggled, this, [this, j](bool chosen) {
            if (chosen)
                sendFromPlayer(ChangeValue{Control::RangeOption, j, 1});
        });
    // An announcement lasts while the player stays on the control.
    connect(qApp, &QApplication::focusChanged, this, [](QWidget* old, QWidget*) { endAnnouncement(old); });
    connect(w.toolbar, &Toolbar::buttonClicked, this,
            [this](int index) { sendFromPlayer(Press{Control::Toolbar, index}); });
    w.answerLabel->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w.answerLabel, &QLabel::customContextMenuRequested, this, &WindowSurface::askForSolution);
}

void WindowSurface::giveCommand(Command command)
{
    sendFromPlayer(GiveCommand{command, QGuiApplication::clipboard()->text().toStdString()});
}

void WindowSurface::askForSolution()
{
    sendFromPlayer(Press{Control::Answer, 0});
}

QWidget* WindowSurface::widget(Control control, int index) const
{
    const auto c = static_cast<std::size_t>(control);
    if (c >= widgets_.size() || index < 0 || static_cast<std::size_t>(index) >= widgets_[c].size())
        return nullptr;
    return widgets_[c][static_cast<std::size_t>(index)];
}

std::string WindowSurface::caption(Control control, int index) const
{
    return textOf(widget(control, index)).toStdString();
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

void WindowSurface::applyElement(Control control, int index, const ElementView& element)
{
    QWidget* w = widget(control, index);
    setText(w, toQString(element.caption));
    if (w->isHidden() == element.visible) {
        w->setVisible(element.visible);
        // A panel that comes or goes repaints the whole window: Qt then hands the
        // display one rectangle, which it shows in one step, instead of the
        // panel's many small ones, between which a frame would show it half drawn.
        if (isPanel(control))
            window_.update();
    }
    if (w->isEnabled() != element.enabled)
        w->setEnabled(element.enabled);
    setValue(w, element.value);
    nameForScreenReaders(w, element);
}

void WindowSurface::apply(const View& view)
{
    const std::optional<View> before = std::exchange(shown_, view);
    // Qt hands the keyboard on by itself when the control that has it is
    // disabled or hidden; it still goes where the game sends it then.
    const QWidget* hadFocus = window_.focusWidget();
    drawing_ = true;
    forEachChange(before ? &*before : nullptr, view,
                  [this](Control control, int index, const ElementView& element) { applyElement(control, index, element); });
    drawing_ = false;
    if (view.windowShown && !window_.isVisible() && !window_.programEnded())
        showWindow();
    showBusy(view.busy);
    if (view.clipboard.id != (before ? before->clipboard.id : 0))
        QGuiApplication::clipboard()->setText(toQString(view.clipboard.text));
    moveKeyboardFocus(view, before ? &*before : nullptr, hadFocus != nullptr && hadFocus != window_.focusWidget());
    if (view.ended) {
        window_.close();
        return;
    }
    if (view.prompt && (!before || before->prompt != view.prompt))
        ask(*view.prompt);
}

void WindowSurface::showWindow()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window_.move(windowPosition(screen->availableGeometry(), window_.frameGeometry().size()));
    window_.show();
}

// Modal: the answer goes back once the player gives it.
void WindowSurface::ask(const Prompt& prompt)
{
    PromptAnswer answer;
    if (prompt.kind == PromptKind::Message) {
        answer.button = showMessageBox(&window_, toQString(prompt.text), toQString(prompt.title), prompt.style);
    } else {
        QInputDialog dialog(&window_);
        dialog.setWindowTitle(toQString(prompt.title));
        dialog.setLabelText(toQString(prompt.text));
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setOkButtonText(texts::kOk);
        dialog.setCancelButtonText(texts::kCancel);
        dialog.setWindowModality(Qt::ApplicationModal);
        if (dialog.exec() == QDialog::Accepted)
            answer.text = dialog.textValue().toStdString();
        answer.button = answer.text ? kAnswerOk : kAnswerNo;
    }
    keepKeyboardFocus(shown_ ? shown_->focus.target : std::nullopt);
    send(AnswerPrompt{prompt.id, std::move(answer)});
}

// A widget the keyboard can stay on: shown and enabled.
bool WindowSurface::inReachOfTheKeyboard(const QWidget* widget)
{
    return widget != nullptr && widget->isVisible() && widget->isEnabled();
}

// The keyboard goes where the game sends it, so that a screen reader says the
// control's new state, and wherever the control that has it is gone. A new
// example is said on the control the keyboard goes to, before it gets there,
// so that it is heard as the focus arrives; a control the keyboard is already
// on, sent it with its words unchanged, says them again.
void WindowSurface::moveKeyboardFocus(const View& view, const View* before, bool focusLost)
{
    QWidget* target = view.focus.target ? widget(view.focus.target->control, view.focus.target->index) : nullptr;
    QWidget* focus = window_.focusWidget();
    const bool inReach = !focusLost && inReachOfTheKeyboard(focus) && focus != &window_;
    const bool move = target != nullptr && focus != target && (focusMoved(view, before) || !inReach);
    const bool newExample = announcesNewExample(view, before);
    if (newExample && move)
        announce(*target, view.announcement.text);
    else if (newExample && focus != nullptr && focus == target)
        announcer_->say(announcement(*focus, view.announcement.text));
    else if (focus != nullptr && focus == target && repeatsTargetsWords(view, before))
        announcer_->say(toQString(view.at(view.focus.target->control, view.focus.target->index).name));
    else if (!move && before != nullptr)
        sayChangedName(*before, view, focus);
    if (move)
        target->setFocus(Qt::OtherFocusReason);
}

// The control the keyboard stays on says something new: a pick, a result.
void WindowSurface::sayChangedName(const View& before, const View& view, const QWidget* focus)
{
    if (focus == nullptr)
        return;
    for (const ControlInfo& info : kControls)
        for (int i = 0; i < info.elements; ++i)
            if (widget(info.control, i) == focus) {
                const ElementView& now = view.at(info.control, i);
                if (!now.name.empty() && now.name != before.at(info.control, i).name)
                    announcer_->say(toQString(now.name));
                return;
            }
}

// After a box closes the keyboard must still reach the game, also where no
// window manager gives the focus back: to the control that had it, or else
// to the one the view names.
void WindowSurface::keepKeyboardFocus(const std::optional<ElementRef>& target)
{
    if (!window_.isVisible())
        return;
    window_.activateWindow();
    QWidget* focus = window_.focusWidget();
    if (inReachOfTheKeyboard(focus)) {
        focus->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (target)
        if (QWidget* w = widget(target->control, target->index))
            w->setFocus(Qt::OtherFocusReason);
}

}  // namespace zivoka::ui
