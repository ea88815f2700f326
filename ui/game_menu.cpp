// SPDX-License-Identifier: MIT
// The player's commands on the window.
#include "game_menu.h"

#include "core/keys.h"
#include "core/tooltips.h"

#include "widgets.h"
#include "game_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <QVariant>

namespace zivoka::ui {

namespace {

// The property of an action that holds its keys' shortcut for while it is greyed.
constexpr const char* kRefusedKeys = "zivokaRefusedKeys";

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
// One menu, opened again each time: a screen reader keeps track of its
// items, which a menu made anew would give it as new objects in old places.
void openMenuFromKeyboard(QWidget* panel, QMenu* menu)
{
    if (!panel->isVisible() || menu->isVisible())
        return;
    QWidget* focus = QApplication::focusWidget();
    QWidget* at = focus != nullptr && panel->isAncestorOf(focus) ? focus : panel;
    menu->popup(at->mapToGlobal(at->rect().center()));
    // Opened by a key, the menu is read from its first item: a screen reader
    // hears the item, and the arrows go on from there.
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->isEnabled()) {
            menu->setActiveAction(action);
            break;
        }
}

// On X the menu key comes first as a context menu asked from the keyboard,
// before its key press: it opens the same menu as the keys do.
class KeyboardContextMenu : public QObject {
public:
    KeyboardContextMenu(QWidget* panel, QMenu* menu) : QObject(panel), panel_(panel), menu_(menu) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == panel_ && event->type() == QEvent::ContextMenu &&
            static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
            openMenuFromKeyboard(panel_, menu_);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* panel_;
    QMenu* menu_;
};

void bindMenuKeys(QWidget& window, QWidget* panel)
{
    auto* menu = new QMenu(panel);
    menu->setObjectName(QStringLiteral("GameMenu"));
    menu->addActions(panel->actions());
    panel->installEventFilter(new KeyboardContextMenu(panel, menu));
    for (const QKeySequence& keys : {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
        auto* shortcut = new QShortcut(keys, &window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, panel, [panel, menu] { openMenuFromKeyboard(panel, menu); });
    }
}


// A submenu, made with its first item; its radio items, where it has any,
// are one group, one of them checked.
struct Submenu {
    std::string_view name;
    QMenu* menu = nullptr;
    QActionGroup* group = nullptr;
};

QMenu* submenuFor(QWidget* panel, const keys::CommandKeys& item, Submenu& open)
{
    if (open.name != item.submenu) {
        open.name = item.submenu;
        open.menu = new QMenu(toQString(item.submenu), panel);
        open.group = new QActionGroup(open.menu);
        open.group->setExclusive(true);
        panel->addAction(open.menu->menuAction());
    }
    return open.menu;
}

}  // namespace

QList<QAction*> installGameMenu(GameWindow& window, const std::function<void(Command)>& giveCommand)
{
    QWidget* panel = window.element(Control::GamePanel);
    QList<QAction*> actions;
    Submenu submenu;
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
        // The keys once more, for while the item is greyed: a disabled action takes no key.
        auto* refused = new QShortcut(&window);
        refused->setKeys(keysOf(item));
        refused->setContext(Qt::WindowShortcut);
        refused->setEnabled(false);
        QObject::connect(refused, &QShortcut::activated, &window, [giveCommand, command] { giveCommand(command); });
        action->setProperty(kRefusedKeys, QVariant::fromValue<QObject*>(refused));
        window.addAction(action);
        if (item.submenu.empty()) {
            panel->addAction(action);
        } else {
            submenuFor(panel, item, submenu)->addAction(action);
            if (keys::isRadioItem(item)) {
                action->setCheckable(true);
                submenu.group->addAction(action);
            }
        }
        actions.append(action);
    }
    panel->setContextMenuPolicy(Qt::ActionsContextMenu);
    panel->setToolTip(toQString(tooltipOf(Control::GamePanel, 0)));
    bindMenuKeys(window, panel);
    return actions;
}

void offerMenuItems(const QList<QAction*>& actions, const View& view)
{
    for (std::size_t i = 0; i < keys::kCommands.size() && i < static_cast<std::size_t>(actions.size()); ++i) {
        QAction* action = actions[static_cast<qsizetype>(i)];
        const bool offered = commandOffered(view, keys::kCommands[i].command);
        if (action->isEnabled() == offered)
            continue;
        action->setEnabled(offered);
        if (auto* refused = qobject_cast<QShortcut*>(action->property(kRefusedKeys).value<QObject*>()))
            refused->setEnabled(!offered);
    }
}

void checkMenuItems(const QList<QAction*>& actions, Level level)
{
    for (std::size_t i = 0; i < keys::kCommands.size() && i < static_cast<std::size_t>(actions.size()); ++i)
        if (keys::isRadioItem(keys::kCommands[i]))
            actions[static_cast<qsizetype>(i)]->setChecked(keys::itemChecked(keys::kCommands[i], level));
}

}  // namespace zivoka::ui
