// SPDX-License-Identifier: MIT
// Keyboard play.
#include "keyboard.h"

#include "app/navigation.h"
#include "core/keys.h"
#include "form1.h"
#include "window_surface.h"
#include "widgets.h"
#include "window_texts.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QShortcut>

namespace zivoka::ui {

namespace {

void clickWhenReachable(QWidget* widget)
{
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (button != nullptr && button->isVisible() && button->isEnabled())
        button->click();
}

void bind(QWidget& window, const QKeySequence& keys, QWidget* target)
{
    auto* shortcut = new QShortcut(keys, &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, target, [target] { clickWhenReachable(target); });
}

void bindNumberKeys(WindowSurface& surface)
{
    for (int slot = 0; slot < kMaxNumberCount; ++slot) {
        const QString key = QString(QChar::fromLatin1(keys::slotKey(slot)));
        QWidget* button = surface.widget(Control::Command2, slot);
        bind(surface.window(), QKeySequence(key), button);
        bind(surface.window(), QKeySequence(QStringLiteral("Num+") + key), button);
        button->setToolTip(texts::kNumberTip.arg(slot + 1).arg(key));
    }
}

void bindOperationKeys(WindowSurface& surface)
{
    for (const OperationInfo& info : kOperations) {
        const QString key = toQString(info.key);
        QWidget* button = surface.widget(Control::Command3, indexOf(info.operation));
        bind(surface.window(), QKeySequence(key), button);
        if (info.onKeypad)
            bind(surface.window(), QKeySequence(QStringLiteral("Num+") + key), button);
        button->setToolTip(texts::kOperationTip.arg(toQString(info.name), key.toLower()));
    }
}

void bindToolbarKeys(WindowSurface& surface)
{
    bind(surface.window(), QKeySequence(toQString(keys::kStart)), surface.widget(Control::Toolbar1, indexOf(ToolbarButton::Start)));
    bind(surface.window(), QKeySequence(toQString(keys::kHelp)), surface.widget(Control::Toolbar1, indexOf(ToolbarButton::Help)));
    for (int i = 1; i <= kToolbarButtonCount; ++i)
        surface.widget(Control::Toolbar1, i)->setToolTip(texts::kToolbarTips[static_cast<std::size_t>(i - 1)]);
}

void bindSolutionKey(WindowSurface& surface)
{
    auto* shortcut = new QShortcut(QKeySequence(toQString(keys::kSolution)), &surface.window());
    QObject::connect(shortcut, &QShortcut::activated, &surface, &WindowSurface::askForSolution);
    surface.widget(Control::Label11)->setToolTip(texts::kAnswerTip);
}

void setTabOrder(WindowSurface& surface)
{
    QWidget* previous = surface.widget(Control::Command2, 0);
    auto chain = [&previous](QWidget* next) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (int slot = 1; slot < kMaxNumberCount; ++slot)
        chain(surface.widget(Control::Command2, slot));
    for (int k = 0; k < kOperationCount; ++k)
        chain(surface.widget(Control::Command3, k));
    chain(surface.widget(Control::Command4));
    surface.widget(Control::Command4)->setToolTip(texts::kAnotherExampleTip);
}

}  // namespace

void installKeyboardPlay(WindowSurface& surface)
{
    bindNumberKeys(surface);
    bindOperationKeys(surface);
    bindToolbarKeys(surface);
    bindSolutionKey(surface);
    setTabOrder(surface);
}

}  // namespace zivoka::ui
