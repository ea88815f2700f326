// SPDX-License-Identifier: MIT
// The window as a surface.
#include "window_surface.h"

#include "accessibility.h"
#include "announcer.h"
#include "game_window.h"
#include "game_menu.h"
#include "keyboard.h"
#include "prompt_box.h"
#include "toolbar.h"
#include "widget_events.h"
#include "widget_values.h"
#include "widgets.h"
#include "window_placement.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace zivoka::ui {

namespace {

bool isPanel(Control control)
{
    return control == Control::GamePanel || control == Control::SettingsPanel || control == Control::HelpPanel;
}

}  // namespace

WindowSurface::WindowSurface(GameWindow& window) : QObject(&window), window_(window)
{
    mapWidgets();
    announcer_ = new Announcer(&window_);
    connectEvents();
    installKeyboardPlay(
        window_, [this](ElementRef element) { sendFromPlayer(Press{element.control, element.index, true}); },
        [this] { askForSolution(); });
    menuActions_ = installGameMenu(window_, [this](Command command) { giveCommand(command); });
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

void WindowSurface::mapWidgets()
{
    for (const ControlInfo& info : kControls)
        for (int i = 0; i < info.elements; ++i)
            widgets_[static_cast<std::size_t>(info.control)].push_back(window_.element(info.control, i));
}

void WindowSurface::sendFromPlayer(const Intent& intent)
{
    if (!drawing_)
        send(intent);
}

// Every element of a control that sends something tells the game through
// its widget's own signal, as the control table says what it sends: a
// button's click, a scroll bar's new value, a box checked, an option chosen.
// A label sends nothing on the window: a number is picked by its slot's
// button and the solution asked for by a right click on the answer.
void WindowSurface::connectEvents()
{
    for (const ControlInfo& info : kControls)
        for (int i = 0; i < info.elements; ++i)
            connectElement(info, i, widgets_[static_cast<std::size_t>(info.control)][static_cast<std::size_t>(i)]);
    // An announcement lasts while the player stays on the control.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        endAnnouncement(old);
        if (qobject_cast<QMenu*>(old) == nullptr || now == nullptr || now->window() != &window_ || focusArrived_)
            return;
        focusArrived_ = true;
        QTimer::singleShot(0, this, [this] { focusArrived_ = false; });
    });
    auto* answer = window_.element<QLabel>(Control::Answer);
    answer->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(answer, &QLabel::customContextMenuRequested, this, &WindowSurface::askForSolution);
}

void WindowSurface::connectElement(const ControlInfo& info, int index, QWidget* widget)
{
    const Control control = info.control;
    switch (info.sends) {
    case Sends::Nothing: return;
    case Sends::Press:
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            connect(button, &QAbstractButton::clicked, this,
                    [this, control, index] { sendFromPlayer(Press{control, index}); });
        // A number picks its slot as the button beside it does, as on the
        // page; the answer's press is its right click (connected above).
        else if (control != Control::Answer)
            takeLeftClicks(*widget, [this, control, index] { sendFromPlayer(Press{control, index}); });
        return;
    case Sends::Value:
        if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
            connect(slider, &QAbstractSlider::valueChanged, this,
                    [this, control, index](int value) { sendFromPlayer(ChangeValue{control, index, value}); });
            tellKeysPastTheEnds(*slider, control, index);
        } else if (auto* option = qobject_cast<QRadioButton*>(widget)) {
            // Of a group of options only the one chosen says so; the one left is no change of the player's.
            connect(option, &QAbstractButton::toggled, this, [this, control, index](bool chosen) {
                if (chosen)
                    sendFromPlayer(ChangeValue{control, index, 1});
            });
        } else if (auto* box = qobject_cast<QAbstractButton*>(widget)) {
            connect(box, &QAbstractButton::toggled, this, [this, control, index](bool checked) {
                sendFromPlayer(ChangeValue{control, index, checked ? 1 : 0});
            });
        }
        return;
    }
}

void WindowSurface::tellKeysPastTheEnds(QAbstractSlider& slider, Control control, int index)
{
    takeKeysPastTheEnds(slider, [this, control, index](int value) { sendFromPlayer(ChangeValue{control, index, value}); });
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
        setShown(*w, element.visible);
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
    hideTheCoveredIntro(view);
    // Every time: Qt checks a radio item as it is triggered, before the game has chosen.
    checkMenuItems(menuActions_, view.level);
    offerMenuItems(menuActions_, view);
    if (view.windowShown && !window_.isVisible() && !window_.programEnded())
        showWindow();
    showBusy(view.busy);
    if (view.clipboard.id != (before ? before->clipboard.id : 0))
        QGuiApplication::clipboard()->setText(toQString(view.clipboard.text));
    moveKeyboardFocus(view, before ? &*before : nullptr, hadFocus != nullptr && hadFocus != window_.focusWidget());
    if (view.spoken.id != (before ? before->spoken.id : 0))
        saying_.append(toQString(view.spoken.text));
    // A screen reader says only the last notification of a step: what this
    // view has to say is said as one, in order.
    if (!saying_.isEmpty())
        announcer_->say(std::exchange(saying_, {}).join(QStringLiteral(". ")));
    if (view.ended) {
        window_.close();
        return;
    }
    if (view.prompt && (!before || before->prompt != view.prompt))
        ask(*view.prompt);
}

// What the panel in front covers of the intro screen is hidden, which changes
// no pixel: the panel is drawn over it. A screen reader then finds only what
// the player sees. Only a change of what is covered touches a widget.
void WindowSurface::hideTheCoveredIntro(const View& view)
{
    std::vector<std::string_view> covered = introCoveredIn(view);
    if (covered == introCovered_)
        return;
    introCovered_ = std::move(covered);
    for (const layout::Place& place : layout::kPlaces) {
        if (!place.intro)
            continue;
        QWidget* w = window_.placed(place.name);
        const bool hide = std::find(introCovered_.begin(), introCovered_.end(), place.name) != introCovered_.end();
        if (w != nullptr && w->isHidden() != hide)
            setShown(*w, !hide);
    }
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
    PromptAnswer answer = answerInABox(&window_, prompt);
    keepKeyboardFocus(shown_ ? shown_->focus.target : std::nullopt);
    boxAnswered_ = true;
    send(AnswerPrompt{prompt.id, std::move(answer)});
    boxAnswered_ = false;
}

// A widget the keyboard can stay on: shown and enabled.
bool WindowSurface::inReachOfTheKeyboard(const QWidget* widget)
{
    return widget != nullptr && widget->isVisible() && widget->isEnabled();
}

// The keyboard goes where the game sends it, so that a screen reader says the
// control's new state, and wherever the control that has it is gone. A new
// example is said on the control the keyboard goes to, before it gets there,
// so that it is heard as the focus arrives, as it is where the keyboard comes
// back to that control as a box or a menu closes (said once, with the
// control, and not again after it); a control the keyboard is already on,
// sent it with its words unchanged, says them again.
void WindowSurface::moveKeyboardFocus(const View& view, const View* before, bool focusLost)
{
    QWidget* target = view.focus.target ? widget(view.focus.target->control, view.focus.target->index) : nullptr;
    QWidget* focus = window_.focusWidget();
    const bool inReach = !focusLost && inReachOfTheKeyboard(focus) && focus != &window_;
    const bool move = target != nullptr && focus != target && (focusMoved(view, before) || !inReach);
    const bool newExample = announcesNewExample(view, before);
    // The screen reader has yet to hear the control the keyboard arrives on
    // as a box or a menu closes: it reads the control's name once the window
    // has the keyboard back, which may be before the answer's view or after.
    const bool arriving = focus == target && (boxAnswered_ || focusArrived_ || !window_.isActiveWindow());
    if (newExample && (move || arriving))
        announce(*target, view.announcement.text);
    else if (newExample && focus != nullptr && focus == target)
        saying_.append(toQString(view.announcement.text));
    else if (focus != nullptr && focus == target && repeatsTargetsWords(view, before))
        saying_.append(toQString(view.at(view.focus.target->control, view.focus.target->index).name));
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
                    saying_.append(toQString(now.name));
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
