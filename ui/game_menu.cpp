// SPDX-License-Identifier: MIT
// The player's commands on the window.
#include "game_menu.h"

#include "core/keys.h"

#include "widgets.h"
#include "window_texts.h"
#include "window_widgets.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>

namespace zivoka::ui {

namespace {

QList<QKeySequence> keysOf(const keys::CommandKeys& item)
{
    QList<QKeySequence> sequences;
    for (std::string_view key : item.keys)
        if (!key.empty())
            sequences.append(QKeySequence(toQString(key), QKeySequence::PortableText));
    return sequences;
}

// Shift+F10 and the menu key open the game panel's menu by the control that
// has the keyboard, as a right click opens it under the mouse.
void openMenuFromKeyboard(QWidget* panel)
{
    if (!panel->isVisible())
        return;
    QWidget* focus = QApplication::focusWidget();
    QWidget* at = focus != nullptr && panel->isAncestorOf(focus) ? focus : panel;
    auto* menu = new QMenu(panel);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(panel->actions());
    menu->popup(at->mapToGlobal(at->rect().center()));
}

void bindMenuKeys(QWidget& window, QWidget* panel)
{
    for (const QKeySequence& keys : {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
        auto* shortcut = new QShortcut(keys, &window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, panel, [panel] { openMenuFromKeyboard(panel); });
    }
}

}  // namespace

QList<QAction*> installGameMenu(QWidget& window, const WindowWidgets& widgets,
                                const std::function<void(Command)>& giveCommand)
{
    QWidget* panel = widgets.gamePanel;
    QList<QAction*> actions;
    for (const keys::CommandKeys& item : keys::kCommands) {
        if (item.separatorBefore) {
            auto* separator = new QAction(panel);
            separator->setSeparator(true);
            panel->addAction(separator);
        }
        auto* action = new QAction(toQString(item.menuText), &window);
        action->setShortcuts(keysOf(item));
        action->setShortcutContext(Qt::WindowShortcut);
        action->setShortcutVisibleInContextMenu(true);
        const Command command = item.command;
        QObject::connect(action, &QAction::triggered, &window, [giveCommand, command] { giveCommand(command); });
        window.addAction(action);
        panel->addAction(action);
        actions.append(action);
    }
    panel->setContextMenuPolicy(Qt::ActionsContextMenu);
    panel->setToolTip(texts::kGameMenuTip);
    bindMenuKeys(window, panel);
    return actions;
}

}  // namespace zivoka::ui
