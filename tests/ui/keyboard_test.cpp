// SPDX-License-Identifier: MIT
// Keys click the buttons a mouse would, and nothing out of reach; every
// control tells a screen reader what it is.
#include "app/render_view.h"
#include "support/recording_events.h"
#include "ui/game_window.h"
#include "ui/window_surface.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QContextMenuEvent>
#include <QApplication>
#include <QAction>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace zivoka {
namespace {

using test::RecordingIntents;

// Drives the window without a game behind it. The surface turns keys and clicks into intents,
// which go to the recorder instead of a router, so a test sees exactly what was asked for. Nothing
// answers those intents: the window changes only when a test edits view and applies it.
class WindowKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        surface.setIntentHandler(&recorded);
        // The recorder keeps a pointer to the fixture's own view, so presses() judges by the view
        // as it is at that moment, after any setVisible or setEnabled.
        recorded.shown = &view;
        // Of the three panels only the game panel is left in front, since most of the keys tested
        // belong to it.
        view.at(Control::SettingsPanel).visible = false;
        view.at(Control::HelpPanel).visible = false;
        surface.apply(view);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The presses one key sends that the game would take in the view shown.
    test::RaisedEvents press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // Forgets the earlier intents, so the result belongs to this one key.
        recorded.intents.clear();
        QTest::keyClick(&window, key, modifiers);
        return recorded.presses();
    }

    // The element hidden or shown, disabled or enabled, on the window.
    void setVisible(Control control, int index, bool visible)
    {
        // Edits the kept view and applies the whole of it, so changes add up: what one call hid
        // stays hidden through the next.
        view.at(control, index).visible = visible;
        surface.apply(view);
    }
    void setEnabled(Control control, int index, bool enabled)
    {
        view.at(control, index).enabled = enabled;
        surface.apply(view);
    }

    // Declared before the surface, which is built on a reference to it: members are built in this
    // order and destroyed in reverse.
    ui::GameWindow window;

    ui::WindowSurface surface{window};
    View view = startingView();
    RecordingIntents recorded;
};

using Events = test::RaisedEvents;

TEST_F(WindowKeys, EachKeyClicksItsButton)
{
    // Digit keys follow the spoken slot numbers: 1 is index 0, 9 is index 8, and 0 stands for the
    // tenth slot, index 9. The keypad rows carry KeypadModifier and must reach the same buttons.
    // Toolbar indices start at 1, so F2 is Start and F1, index 3, is the help.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Control control;
        int index;
    } keys[] = {
        {Qt::Key_1, {}, Control::SlotButton, 0},         {Qt::Key_9, {}, Control::SlotButton, 8},
        {Qt::Key_0, {}, Control::SlotButton, 9},         {Qt::Key_5, Qt::KeypadModifier, Control::SlotButton, 4},
        {Qt::Key_Plus, {}, Control::OperationButton, 0},      {Qt::Key_Minus, {}, Control::OperationButton, 1},
        {Qt::Key_Asterisk, {}, Control::OperationButton, 2},  {Qt::Key_Slash, {}, Control::OperationButton, 3},
        {Qt::Key_AsciiCircum, {}, Control::OperationButton, 4}, {Qt::Key_R, {}, Control::OperationButton, 5},
        {Qt::Key_Plus, Qt::KeypadModifier, Control::OperationButton, 0},
        {Qt::Key_F2, {}, Control::Toolbar, 1},        {Qt::Key_F1, {}, Control::Toolbar, 3},
        {Qt::Key_F3, {}, Control::Answer, 0},
    };
    // Compares the whole list, so a key that clicks its button twice, or another one as well,
    // fails too.
    for (const auto& k : keys)
        EXPECT_EQ(press(k.key, k.modifiers), (Events{{k.control, k.index}})) << QTest::toString(QKeySequence(k.key));
}

// Return and Enter press the button the keyboard is on, as Space does.
TEST_F(WindowKeys, ReturnPressesTheFocusedButton)
{
    const struct {
        Control control;
        int index;
    } buttons[] = {{Control::Toolbar, 2}, {Control::SlotButton, 3}, {Control::OperationButton, 1},
                   {Control::AnotherExample, 0}};
    for (const auto& b : buttons) {
        surface.widget(b.control, b.index)->setFocus();
        for (const auto& [key, modifiers] : {std::pair{Qt::Key_Return, Qt::KeyboardModifiers{}},
                                             std::pair{Qt::Key_Enter, Qt::KeyboardModifiers{Qt::KeypadModifier}}})
            EXPECT_EQ(press(key, modifiers), (Events{{b.control, b.index}})) << elementId(b.control, b.index);
    }
    surface.widget(Control::NumberLabel, 0)->setFocus();
    EXPECT_EQ(press(Qt::Key_Return), Events{}) << "a label is no button to press";
}

// Escape answers a box and is the box's alone: the game hears no Escape of
// its own after it, which would drop the picks on the board.
TEST_F(WindowKeys, EscapeOnABoxAnswersTheBoxAndNothingElse)
{
    recorded.shown = nullptr;  // every intent, the game's filter aside
    const struct {
        PromptKind kind;
        const char* answer;
    } boxes[] = {{PromptKind::Message, "answer 1"}, {PromptKind::Text, "answer 7"}};
    for (const auto& b : boxes) {
        recorded.intents.clear();
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &poll, [&poll] {
            QWidget* box = QApplication::activeModalWidget();
            if (box == nullptr || !box->isVisible())
                return;
            poll.stop();
            QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : box, Qt::Key_Escape);
        });
        poll.start(5);
        view.prompt = Prompt{.id = view.prompt ? view.prompt->id + 1 : 1, .kind = b.kind, .text = "?", .title = "Зивока"};
        surface.apply(view);  // returns once the box is answered
        QApplication::processEvents();
        EXPECT_EQ(test::intentLines(recorded.intents), std::vector<std::string>{b.answer}) << b.answer;
    }
}

TEST_F(WindowKeys, TheCommandsKeysAndTheGamePanelsMenuAreTheSameActions)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Command command;
        const char* menuText;
    } keys[] = {
        {Qt::Key_Z, Qt::ControlModifier, Command::Undo, "Отменить ход\tCtrl+Z"},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, Command::Redo, "Повторить ход\tCtrl+Shift+Z"},
        {Qt::Key_Y, Qt::ControlModifier, Command::Redo, nullptr},
        {Qt::Key_F4, {}, Command::Hint, "Подсказка\tF4"},
        {Qt::Key_C, Qt::ControlModifier, Command::CopyExample, "Скопировать пример\tCtrl+C"},
        {Qt::Key_O, Qt::ControlModifier, Command::OpenExample, "Открыть пример…\tCtrl+O"},
        {Qt::Key_V, Qt::ControlModifier, Command::PasteExample, "Вставить пример\tCtrl+V"},
        {Qt::Key_D, Qt::ControlModifier, Command::ExampleOfTheDay, "Первый нерешённый\tCtrl+D"},
        {Qt::Key_8, Qt::ControlModifier | Qt::AltModifier, Command::DayMedium, "Средний\tCtrl+Alt+8"},
        {Qt::Key_F6, {}, Command::Statistics, "Статистика\tF6"},
    };
    QStringList menu;
    for (QAction* action : surface.widget(Control::GamePanel)->actions()) {
        const QList<QAction*> items = action->menu() != nullptr ? action->menu()->actions() : QList<QAction*>{action};
        for (QAction* item : items)
            if (!item->isSeparator())
                menu << item->text() + QLatin1Char('\t') + item->shortcut().toString();
    }
    EXPECT_EQ(surface.widget(Control::GamePanel)->contextMenuPolicy(), Qt::ActionsContextMenu);
    for (const auto& k : keys) {
        recorded.intents.clear();
        QTest::keyClick(&window, k.key, k.modifiers);
        EXPECT_EQ(recorded.commands(), std::vector<Command>{k.command}) << QTest::toString(QKeySequence(k.key | k.modifiers));
        if (k.menuText != nullptr) {
            EXPECT_TRUE(menu.contains(QString::fromUtf8(k.menuText))) << k.menuText;
        }
    }

    setVisible(Control::GamePanel, 0, false);
    recorded.intents.clear();
    for (const auto& k : keys)
        QTest::keyClick(&window, k.key, k.modifiers);
    EXPECT_EQ(recorded.commands(), (std::vector<Command>{Command::OpenExample, Command::PasteExample,
                                                        Command::ExampleOfTheDay, Command::DayMedium,
                                                        Command::Statistics}))
        << "with the game panel hidden, only the commands that start an example or show the record";
}

// "Поделиться результатом" is greyed while there is no result to share; its
// key goes to the game all the same, once, so that the game can say why.
TEST_F(WindowKeys, TheShareItemIsGreyedWhileThereIsNothingToShareAndItsKeyStillReachesTheGame)
{
    QAction* share = nullptr;
    for (QAction* action : surface.widget(Control::GamePanel)->actions())
        if (action->text() == "Поделиться результатом")
            share = action;
    ASSERT_NE(share, nullptr);
    for (const bool offered : {false, true, false}) {
        SCOPED_TRACE(offered ? "a result to share" : "nothing to share");
        view.resultToShare = offered;
        surface.apply(view);
        EXPECT_EQ(share->isEnabled(), offered);
        recorded.intents.clear();
        QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(recorded.commands(), std::vector<Command>{Command::ShareResult});
    }
    for (QAction* action : surface.widget(Control::GamePanel)->actions())
        if (action != share && !action->isSeparator()) {
            EXPECT_TRUE(action->isEnabled()) << action->text().toStdString() << ": every other item is offered";
        }
}

TEST_F(WindowKeys, TheLevelsAreRadioItemsOfTheirOwnSubmenuCheckedAsTheGameChose)
{
    QMenu* submenu = nullptr;
    for (QAction* action : surface.widget(Control::GamePanel)->actions())
        if (action->menu() != nullptr && action->text() == "Сложность")
            submenu = action->menu();
    ASSERT_NE(submenu, nullptr);
    const auto checkedItems = [submenu] {
        QStringList checked;
        for (QAction* action : submenu->actions()) {
            EXPECT_TRUE(action->isCheckable()) << action->text().toStdString();
            if (action->isChecked())
                checked << action->text() + QLatin1Char('\t') + action->shortcut().toString();
        }
        return checked;
    };
    EXPECT_EQ(submenu->actions().size(), static_cast<qsizetype>(kLevels.size()));
    EXPECT_EQ(checkedItems(), QStringList{"Как в настройках\tCtrl+Alt+0"});
    view.level = Level::Hard;
    surface.apply(view);
    EXPECT_EQ(checkedItems(), QStringList{"Трудный\tCtrl+Alt+3"});
    const struct {
        Qt::Key key;
        Command command;
    } keys[] = {{Qt::Key_0, Command::LevelAsSettings}, {Qt::Key_3, Command::LevelHard},
                {Qt::Key_2, Command::LevelMedium}, {Qt::Key_1, Command::LevelEasy}};
    for (const auto& k : keys) {
        recorded.intents.clear();
        QTest::keyClick(&window, k.key, Qt::ControlModifier | Qt::AltModifier);
        EXPECT_EQ(recorded.commands(), std::vector<Command>{k.command});
    }
    surface.apply(view);
    EXPECT_EQ(checkedItems(), QStringList{"Трудный\tCtrl+Alt+3"}) << "the check follows the game, not the key";
}

TEST_F(WindowKeys, ShiftF10AndTheMenuKeyOpenTheGamePanelsMenu)
{
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)},
                                         std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()}}) {
        surface.widget(Control::SlotButton, 2)->setFocus();
        QTest::keyClick(&window, key, modifiers);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << QTest::toString(QKeySequence(key | modifiers));
        ASSERT_NE(menu->activeAction(), nullptr) << "a screen reader reads the menu from its first item";
        EXPECT_EQ(menu->activeAction()->text(), "Отменить ход");
        QStringList items;
        for (QAction* action : menu->actions())
            if (action->menu() != nullptr)
                for (QAction* inner : action->menu()->actions())
                    items << inner->text();
            else if (!action->isSeparator())
                items << action->text();
        EXPECT_EQ(items.size(), static_cast<qsizetype>(keys::kCommands.size())) << "every command, a choice's in its submenu";
        EXPECT_TRUE(items.contains("Подсказка"));
        EXPECT_TRUE(menu->geometry().contains(surface.widget(Control::SlotButton, 2)->mapToGlobal(
            surface.widget(Control::SlotButton, 2)->rect().center())))
            << "by the control that has the keyboard";
        menu->close();
    }
    // On X the menu key arrives first as a context menu asked from the keyboard.
    QWidget* slot = surface.widget(Control::SlotButton, 2);
    slot->setFocus();
    QContextMenuEvent fromTheMenuKey(QContextMenuEvent::Keyboard, slot->rect().center(),
                                     slot->mapToGlobal(slot->rect().center()));
    QApplication::sendEvent(slot, &fromTheMenuKey);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "a context menu asked from the keyboard";
    ASSERT_NE(menu->activeAction(), nullptr);
    EXPECT_EQ(menu->activeAction()->text(), "Отменить ход");
    menu->close();
    setVisible(Control::GamePanel, 0, false);
    QTest::keyClick(&window, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no game menu without the game panel";
}

// A key of play goes to the game as a key whether or not its button is in
// reach, for the game to say why it does nothing; no button is clicked for it.
TEST_F(WindowKeys, KeysOfButtonsOutOfReachGoToTheGameAsKeys)
{
    setEnabled(Control::OperationButton, 0, false);
    setVisible(Control::SlotButton, 9, false);
    setVisible(Control::OperationButton, 4, false);
    setVisible(Control::GamePanel, 0, false);
    const struct {
        Qt::Key key;
        ElementRef element;
    } keys[] = {{Qt::Key_Plus, {Control::OperationButton, 0}},
                {Qt::Key_0, {Control::SlotButton, 9}},
                {Qt::Key_AsciiCircum, {Control::OperationButton, 4}},
                {Qt::Key_1, {Control::SlotButton, 0}}};
    for (const auto& k : keys) {
        EXPECT_EQ(press(k.key), (Events{{k.element.control, k.element.index}})) << QTest::toString(QKeySequence(k.key));
        ASSERT_EQ(recorded.intents.size(), 1u);
        EXPECT_TRUE(std::get<Press>(recorded.intents.front()).byKey) << "a key, not a click";
    }
    EXPECT_EQ(press(Qt::Key_F3), Events{}) << "no solution without the answer in view";
    EXPECT_EQ(press(Qt::Key_F1), (Events{{Control::Toolbar, 3}}));
}

TEST_F(WindowKeys, TabRunsThroughNumbersOperationsTheAnswerAndAnotherExample)
{
    std::vector<QWidget*> order;
    for (int slot = 0; slot < 10; ++slot)
        order.push_back(surface.widget(Control::SlotButton, slot));
    for (int k = 0; k < kOperationCount; ++k)
        order.push_back(surface.widget(Control::OperationButton, k));
    order.push_back(surface.widget(Control::Answer));
    order.push_back(surface.widget(Control::AnotherExample));
    order.front()->setFocus();
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i + 1])
            << "after " << order[i]->objectName().toStdString() << " comes "
            << QApplication::focusWidget()->objectName().toStdString();
    }
}

// The answer is read where it stands: the arrows reach it and go on from it, as from a button.
TEST_F(WindowKeys, TheArrowsGoOnFromTheAnswerAsFromAButton)
{
    QWidget* answer = surface.widget(Control::Answer);
    QWidget* lastOperation = surface.widget(Control::OperationButton, kOperationCount - 1);
    lastOperation->setFocus();
    QTest::keyClick(lastOperation, Qt::Key_Right);
    ASSERT_EQ(QApplication::focusWidget(), answer);
    QTest::keyClick(answer, Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), surface.widget(Control::AnotherExample));
    answer->setFocus();
    QTest::keyClick(answer, Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), lastOperation);
}

// The bar moves nothing past its ends: the game is told the count asked for, and says why not.
TEST_F(WindowKeys, TheCountsBarTellsTheGameOfAKeyPastItsEnd)
{
    view.at(Control::GamePanel).visible = false;
    view.at(Control::SettingsPanel).visible = true;
    view.at(Control::CountScroll).value = kMinNumberCount;
    surface.apply(view);
    QWidget* bar = surface.widget(Control::CountScroll);
    bar->setFocus();
    recorded.intents.clear();
    QTest::keyClick(bar, Qt::Key_Left);
    EXPECT_EQ(test::intentLines(recorded.intents), std::vector<std::string>{"CountScroll 0 = 2"});
    recorded.intents.clear();
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(test::intentLines(recorded.intents), std::vector<std::string>{"CountScroll 0 = 4"}) << "a step within the bar";
}

// As in every desktop's option groups: Tab stops once in the range, at the
// option chosen, and the arrows choose among them.
TEST_F(WindowKeys, TheRangeIsOneStopOfTabAtTheOptionChosen)
{
    view.at(Control::GamePanel).visible = false;
    view.at(Control::SettingsPanel).visible = true;
    for (int i = 0; i < kRangeCount; ++i)
        view.at(Control::RangeOption, i).value = i == 2 ? 1 : 0;
    surface.apply(view);
    QWidget* lastBox = surface.widget(Control::GroupBox, kGroupBoxCount - 1);
    const auto after = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        return QApplication::focusWidget();
    };
    lastBox->setFocus();
    EXPECT_EQ(after(Qt::Key_Tab), surface.widget(Control::RangeOption, 2)) << "into the range: the option chosen";
    EXPECT_EQ(after(Qt::Key_Tab), surface.widget(Control::Save)) << "out of the range at once";
    EXPECT_EQ(after(Qt::Key_Tab, Qt::ShiftModifier), surface.widget(Control::RangeOption, 2));
    EXPECT_EQ(after(Qt::Key_Left), surface.widget(Control::RangeOption, 1));
    EXPECT_TRUE(static_cast<QAbstractButton*>(surface.widget(Control::RangeOption, 1))->isChecked());
    EXPECT_EQ(after(Qt::Key_Tab, Qt::ShiftModifier), lastBox);
    EXPECT_EQ(after(Qt::Key_Tab), surface.widget(Control::RangeOption, 1)) << "the option chosen by the arrow";
    // Up and Down too, though the options stand in a row.
    EXPECT_EQ(after(Qt::Key_Down), surface.widget(Control::RangeOption, 2));
    EXPECT_TRUE(static_cast<QAbstractButton*>(surface.widget(Control::RangeOption, 2))->isChecked());
    EXPECT_EQ(after(Qt::Key_Up), surface.widget(Control::RangeOption, 1));
    EXPECT_TRUE(static_cast<QAbstractButton*>(surface.widget(Control::RangeOption, 1))->isChecked());
}

TEST_F(WindowKeys, EveryKeyIsNamedInATooltip)
{
    // Index 9 is the tenth slot, whose key is 0. Only the part naming the key is looked for, so
    // the rest of the tooltip may be reworded.
    EXPECT_TRUE(surface.widget(Control::SlotButton, 9)->toolTip().contains("клавиша 0"));
    EXPECT_TRUE(surface.widget(Control::OperationButton, 5)->toolTip().contains("клавиша r"));
    EXPECT_TRUE(surface.widget(Control::OperationButton, 0)->toolTip().contains("клавиша +"));
    EXPECT_TRUE(surface.widget(Control::Toolbar, 1)->toolTip().contains("F2"));
    EXPECT_TRUE(surface.widget(Control::Toolbar, 3)->toolTip().contains("F1"));
    EXPECT_TRUE(surface.widget(Control::Answer)->toolTip().contains("F3"));
}

TEST_F(WindowKeys, ARightClickOnTheAnswerAsksForTheSolution)
{
    recorded.intents.clear();
    QWidget* answer = surface.widget(Control::Answer);
    const QPoint centre = answer->rect().center();
    // A context menu event with the reason Mouse, sent straight to the label. It must come out as
    // the same press of Answer that F3 gives.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, centre, answer->mapToGlobal(centre));
    QApplication::sendEvent(answer, &menu);
    EXPECT_EQ(recorded.presses(), (Events{{Control::Answer, 0}}));
}

// The name as Qt's accessibility layer gives it; empty when the widget has no interface, which
// fails the checks below.
QString accessibleName(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face != nullptr ? face->text(QAccessible::Name) : QString();
}

TEST_F(WindowKeys, ScreenReadersHearWhatEachControlIs)
{
    Program program(nullptr);
    program.panel = Panel::Game;
    program.state.boardCount = 3;
    program.progress.liveSlots = {true, true, true};
    program.state.values[2] = 17;
    program.state.answer = 35;
    surface.apply(renderView(program));
    for (const OperationInfo& info : kOperations)  // no picks: nothing to preview
        EXPECT_EQ(accessibleName(surface.widget(Control::OperationButton, indexOf(info.operation))),
                  QString::fromUtf8(info.name.data(), static_cast<qsizetype>(info.name.size())));
    EXPECT_EQ(accessibleName(surface.widget(Control::Answer)), "Ответ: 35");
    EXPECT_EQ(accessibleName(surface.widget(Control::GamePanel)), "Игра");

    program.state.pickState = PickState::APicked;
    program.state.slotA = 2;
    surface.apply(renderView(program));
    EXPECT_EQ(accessibleName(surface.widget(Control::SlotButton, 2)), "Ячейка 3: 17, выбрано первым, A");
    program.state.pickState = PickState::NothingPicked;
    surface.apply(renderView(program));
    EXPECT_EQ(accessibleName(surface.widget(Control::SlotButton, 2)), "Ячейка 3: 17, свободно");

    for (QWidget* w : window.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) != nullptr || w->objectName().startsWith("Frame") ||
                             w->objectName() == "CountScroll";
        if (control && !w->objectName().isEmpty() && !w->objectName().startsWith("qt_")) {
            EXPECT_FALSE(accessibleName(w).isEmpty()) << w->objectName().toStdString();
        }
    }
}

}  // namespace
}  // namespace zivoka
