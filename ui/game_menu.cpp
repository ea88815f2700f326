// SPDX-License-Identifier: MIT
// The player's commands on the window.
#include "game_menu.h"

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
    QList<QKeySequence> keys;
    bool separatorBefore;
};

QList<MenuItem> menuItems()
{
    return {
        {Command::Undo, &texts::kUndo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}, false},
        {Command::Redo, &texts::kRedo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}, false},
        {Command::Hint, &texts::kHint, {QKeySequence(Qt::Key_F4)}, true},
        {Command::CopyExample, &texts::kCopyExample, {QKeySequence(Qt::CTRL | Qt::Key_C)}, true},
        {Command::OpenExample, &texts::kOpenExample, {QKeySequence(Qt::CTRL | Qt::Key_O)}, false},
        {Command::PasteExample, &texts::kPasteExample, {QKeySequence(Qt::CTRL | Qt::Key_V)}, false},
        {Command::ExampleOfTheDay, &texts::kExampleOfTheDay, {QKeySequence(Qt::CTRL | Qt::Key_D)}, false},
        {Command::Statistics, &texts::kStatistics, {QKeySequence(Qt::Key_F6)}, true},
    };
}

}  // namespace

QList<QAction*> installGameMenu(WindowSurface& surface)
{
    Form1& window = surface.window();
    QWidget* panel = window.widgets().gamePanel;
    QList<QAction*> actions;
    for (const MenuItem& item : menuItems()) {
        if (item.separatorBefore) {
            auto* separator = new QAction(panel);
            separator->setSeparator(true);
            panel->addAction(separator);
        }
        auto* action = new QAction(*item.text, &window);
        action->setShortcuts(item.keys);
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
