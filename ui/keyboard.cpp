// SPDX-License-Identifier: MIT
// Keyboard play.
#include "keyboard.h"

#include "core/keys.h"
#include "core/layout.h"
#include "core/tooltips.h"
#include "toolbar.h"
#include "widgets.h"
#include "game_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QKeySequence>
#include <QShortcut>

namespace zivoka::ui {

namespace {

// Takes a widget of whatever kind, null included: the cast gives null for a null pointer or for a
// widget that is not a button, and the press is then dropped. A button that is hidden or disabled
// at the moment of the press is left alone too.
void clickWhenReachable(QWidget* widget)
{
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (button != nullptr && button->isVisible() && button->isEnabled())
        button->click();
}

// The window owns the shortcut, while the target is the connection's context, so the press is cut
// off if the target is destroyed before the window.
void bind(QWidget& window, const QKeySequence& keys, QWidget* target)
{
    auto* shortcut = new QShortcut(keys, &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, target, [target] { clickWhenReachable(target); });
}

// A key of play presses its element through the game, which says why
// where the element is out of reach.
void bindToElement(QWidget& window, const QKeySequence& keys, ElementRef element, const PressByKey& pressByKey)
{
    // The lambda holds its own copy of pressByKey and of the element, so the caller's function
    // object need not outlive the binding. What that function refers to must still be there
    // whenever a key can be pressed.
    auto* shortcut = new QShortcut(keys, &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window, [pressByKey, element] { pressByKey(element); });
}

// Binds every slot the window can have, not only those in play, so the bindings need no change
// from one game to the next. Each slot gets two shortcuts, for slot 0 its key alone and the same
// key with the "Num+" prefix, which is how a key sequence names the keypad's key.
void bindNumberKeys(QWidget& window, const GameWindow& widgets, const PressByKey& pressByKey)
{
    for (int slot = 0; slot < kMaxNumberCount; ++slot) {
        const QString key = QString(QChar::fromLatin1(keys::slotKey(slot)));
        const ElementRef element{Control::SlotButton, slot};
        bindToElement(window, QKeySequence(key), element, pressByKey);
        bindToElement(window, QKeySequence(QStringLiteral("Num+") + key), element, pressByKey);
        widgets.element(Control::SlotButton, slot)->setToolTip(toQString(tooltipOf(Control::SlotButton, slot)));
    }
}

void bindOperationKeys(QWidget& window, const GameWindow& widgets, const PressByKey& pressByKey)
{
    for (const OperationInfo& info : kOperations) {
        const QString key = toQString(info.key);
        const ElementRef element{Control::OperationButton, indexOf(info.operation)};
        bindToElement(window, QKeySequence(key), element, pressByKey);
        // The second shortcut is made only for an operation marked as having a key on the keypad;
        // the others are bound once.
        if (info.onKeypad)
            bindToElement(window, QKeySequence(QStringLiteral("Num+") + key), element, pressByKey);
        widgets.element(Control::OperationButton, element.index)->setToolTip(toQString(tooltipOf(Control::OperationButton, element.index)));
    }
}

// Each button's key is the one its tooltip names.
void bindToolbarKeys(QWidget& window, const GameWindow& widgets)
{
    // Toolbar elements count from 1 but the layout table from 0, so button 1 reads entry 0. A
    // button with an empty key gets no shortcut, yet still gets its tooltip.
    for (int i = 1; i <= kToolbarButtonCount; ++i) {
        const std::string_view key = layout::kToolbarButtons[static_cast<std::size_t>(i - 1)].key;
        if (!key.empty())
            bind(window, QKeySequence(toQString(key)), widgets.element(Control::Toolbar, i));
        widgets.element(Control::Toolbar, i)->setToolTip(toQString(tooltipOf(Control::Toolbar, i)));
    }
}

// The key calls askForSolution directly instead of pressing an element; the Answer element only
// gets the tooltip. No context is set because a QShortcut's default is already the window.
void bindSolutionKey(QWidget& window, const GameWindow& widgets, const std::function<void()>& askForSolution)
{
    auto* shortcut = new QShortcut(QKeySequence(toQString(keys::kSolution)), &window);
    QObject::connect(shortcut, &QShortcut::activated, &window, askForSolution);
    widgets.element(Control::Answer)->setToolTip(toQString(tooltipOf(Control::Answer, 0)));
}

// Return and Enter press the button the keyboard is on, as Space does, as
// they do on the page and in the game's boxes.
void bindReturnToTheFocusedButton(QWidget& window)
{
    for (const QKeyCombination key : {QKeyCombination(Qt::Key_Return), QKeyCombination(Qt::Key_Enter),
                                      QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(QKeySequence(key), &window);
        shortcut->setContext(Qt::WindowShortcut);
        // The focused widget is looked up at each press, not when the shortcut is made. With no
        // focus, or with the focus on the answer, which is no button, nothing is clicked.
        QObject::connect(shortcut, &QShortcut::activated, &window, [&window] { clickWhenReachable(window.focusWidget()); });
    }
}

// The answer is a stop of Tab, between the operations and "Другой пример",
// and the arrows go on from it as they do from a button: Left and Right
// along the Tab chain.
class ArrowsAlongTheTabChain : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning false lets the event go on to the answer; true swallows it. Only a bare Left or
    // Right is taken: an arrow with Shift, Ctrl or another modifier passes through.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() != Qt::NoModifier || (key->key() != Qt::Key_Left && key->key() != Qt::Key_Right))
            return false;
        const bool forward = key->key() == Qt::Key_Right;
        // Right becomes Tab, and Left becomes Shift with Backtab, as Qt reports a backward Tab.
        // The event sent passes through this filter again, but its key is no arrow, so it is let
        // through and does not recurse. sendEvent returns only once it is handled, so the event
        // can live on the stack.
        QKeyEvent tab(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        QApplication::sendEvent(watched, &tab);
        return true;
    }
};

void makeTheAnswerAStop(QWidget* answer)
{
    // Tab passes over a widget whose policy lacks tab focus. The filter is a child of the answer
    // and is deleted with it.
    answer->setFocusPolicy(Qt::StrongFocus);
    answer->installEventFilter(new ArrowsAlongTheTabChain(answer));
}

void setTabOrder(const GameWindow& widgets)
{
    QWidget* previous = widgets.element(Control::SlotButton, 0);
    // Qt links the tab order pair by pair, so each call must start from the widget the last one
    // ended on: slot 0 to slot 1, slot 1 to slot 2, and so on. The reference to previous carries
    // that end across both loops, so the last slot leads to operation 0.
    auto chain = [&previous](QWidget* next) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (int slot = 1; slot < kMaxNumberCount; ++slot)
        chain(widgets.element(Control::SlotButton, slot));
    for (int k = 0; k < kOperationCount; ++k)
        chain(widgets.element(Control::OperationButton, k));
    makeTheAnswerAStop(widgets.element(Control::Answer));
    chain(widgets.element(Control::Answer));
    chain(widgets.element(Control::AnotherExample));
    widgets.element(Control::AnotherExample)->setToolTip(toQString(tooltipOf(Control::AnotherExample, 0)));
}

}  // namespace

// Call it once for a window: a second call would make each shortcut twice, and Qt treats two equal
// shortcuts in one window as ambiguous and does not emit activated for them.
void installKeyboardPlay(GameWindow& window, const PressByKey& pressByKey, const std::function<void()>& askForSolution)
{
    const GameWindow& widgets = window;
    bindNumberKeys(window, widgets, pressByKey);
    bindOperationKeys(window, widgets, pressByKey);
    bindToolbarKeys(window, widgets);
    bindSolutionKey(window, widgets, askForSolution);
    bindReturnToTheFocusedButton(window);
    setTabOrder(widgets);
}

}  // namespace zivoka::ui
