// SPDX-License-Identifier: MIT
// The player's commands on the window.
#include "game_menu.h"

#include "core/keys.h"

#include "form1.h"
#include "widgets.h"
#include "window_surface.h"
#include "window_texts.h"

#include <QAction>
#include <QKeySequence>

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

}  // namespace

QList<QAction*> installGameMenu(WindowSurface& surface)
{
    Form1& window = surface.window();
    QWidget* panel = window.widgets().gamePanel;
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
        QObject::connect(action, &QAction::triggered, &surface, [&surface, command] { surface.giveCommand(command); });
        window.addAction(action);
        panel->addAction(action);
        actions.append(action);
    }
    panel->setContextMenuPolicy(Qt::ActionsContextMenu);
    panel->setToolTip(texts::kGameMenuTip);
    return actions;
}

}  // namespace zivoka::ui
