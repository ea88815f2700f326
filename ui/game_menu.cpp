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

struct MenuItem {
    Command command;
    const QString* text;
    bool separatorBefore;
};

const MenuItem kMenuItems[] = {
    {Command::Undo, &texts::kUndo, false},
    {Command::Redo, &texts::kRedo, false},
    {Command::Hint, &texts::kHint, true},
    {Command::CopyExample, &texts::kCopyExample, true},
    {Command::OpenExample, &texts::kOpenExample, false},
    {Command::PasteExample, &texts::kPasteExample, false},
    {Command::ExampleOfTheDay, &texts::kExampleOfTheDay, false},
    {Command::Statistics, &texts::kStatistics, true},
};

QList<QKeySequence> keysOf(Command command)
{
    QList<QKeySequence> sequences;
    for (const keys::CommandKeys& entry : keys::kCommands)
        if (entry.command == command)
            for (std::string_view key : entry.keys)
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
    for (const MenuItem& item : kMenuItems) {
        if (item.separatorBefore) {
            auto* separator = new QAction(panel);
            separator->setSeparator(true);
            panel->addAction(separator);
        }
        auto* action = new QAction(*item.text, &window);
        action->setShortcuts(keysOf(item.command));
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
