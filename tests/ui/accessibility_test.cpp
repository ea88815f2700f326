// SPDX-License-Identifier: MIT
// A screen-reader player's view of the real window, through Qt's
// accessibility interfaces: every value on the board is in a name, the
// names follow every change and say so, and the keyboard focus survives
// every message box.
#include "core/operation.h"
#include "core/texts.h"
#include "players.h"

#include <QAccessible>
#include <QApplication>

#include <gtest/gtest.h>

#include <set>

namespace zivoka {
namespace {

// Asks Qt's accessibility layer for the name, as a screen reader does, so the answer is what would
// be spoken and not only what the widget was given. A widget with no interface yields an empty
// string, which fails the comparison in the test instead of crashing it.
QString nameOf(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face != nullptr ? face->text(QAccessible::Name) : QString();
}

class ScreenReader : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Keyboard focus exists only in an active window: until then QApplication::focusWidget()
        // is null and the focus checks would mean nothing. A failed ASSERT here keeps the test
        // body from running.
        player.window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&player.window()));
    }

    QString name(Control control, int index = 0) { return nameOf(player.surface.widget(control, index)); }
    QString shown(Control control, int index = 0)
    {
        return QString::fromStdString(player.surface.caption(control, index));
    }
    void expectBoardHeard()
    {
        EXPECT_EQ(name(Control::Answer), "Ответ: " + shown(Control::Answer));
        for (int slot = 0; slot < player.program.settings.numberCount; ++slot)
            EXPECT_EQ(name(Control::NumberLabel, slot), QString("Число %1: %2").arg(slot + 1).arg(shown(Control::NumberLabel, slot)));
        for (const OperationInfo& info : kOperations) {
            const int k = indexOf(info.operation);
            const QString preview = shown(Control::Preview, k);
            const QString operation = QString::fromUtf8(info.name.data(), static_cast<qsizetype>(info.name.size()));
            if (preview.isEmpty()) {
                EXPECT_EQ(name(Control::Preview, k), operation);
                EXPECT_EQ(name(Control::OperationButton, k), operation);
            } else if (preview == "X") {
                EXPECT_EQ(name(Control::Preview, k), operation + ": нельзя");
                EXPECT_EQ(name(Control::OperationButton, k), operation + ", нельзя");
            } else {
                EXPECT_EQ(name(Control::Preview, k), operation + ": " + preview);
                EXPECT_EQ(name(Control::OperationButton, k), operation + ", получится " + preview);
            }
        }
    }

    test::WindowPlayer player;
};

TEST_F(ScreenReader, EveryValueOnTheBoardIsHeardAndFollowsEveryChange)
{
    // Settings are written straight into the program before Start is pressed, so the new example
    // is made with them.
    player.program.settings = {5, 1, 1, 1};
    ASSERT_TRUE(player.click(Control::Toolbar, 1));
    expectBoardHeard();
    // Two picks give the operations both their numbers, so this second hearing meets filled
    // previews and not just empty ones.
    ASSERT_TRUE(player.click(Control::SlotButton, 0));
    ASSERT_TRUE(player.click(Control::SlotButton, 1));
    expectBoardHeard();
    int offered = 0;
    // Looks for the first enabled operation, since which ones are allowed depends on the numbers
    // drawn. The bound is tested first, so the surface is not asked for a button past the last; if
    // none is enabled, offered ends at kOperationCount and the ASSERT below stops the test.
    while (offered < kOperationCount && !player.surface.widget(Control::OperationButton, offered)->isEnabled())
        ++offered;
    ASSERT_LT(offered, kOperationCount);
    ASSERT_TRUE(player.click(Control::OperationButton, offered));
    expectBoardHeard();
}

TEST_F(ScreenReader, AnXPreviewIsHeardAsNotAllowed)
{
    player.program.settings = {3, 1, 1, 1};
    // Start comes first because it makes a new example; the state written below would otherwise be
    // replaced. Nothing is drawn from that state until redraw().
    player.click(Control::Toolbar, 1);
    // 7 ÷ 2 is not whole, 7 to the power 2 is 49.
    player.program.state.pickState = PickState::BothPicked;
    // With both numbers picked, a default preview is the "not allowed" case, while {true, 49} is
    // an allowed result of 49. Indices 3 and 4 are division and power.
    player.program.state.previews[3] = {};
    player.program.state.previews[4] = {true, 49};
    player.router.redraw();
    EXPECT_EQ(name(Control::Preview, 3), "Деление: нельзя");
    EXPECT_EQ(name(Control::OperationButton, 3), "Деление, нельзя");
    EXPECT_EQ(name(Control::OperationButton, 4), "Степень, получится 49");
}

TEST_F(ScreenReader, TheCountIsHeardAsItIsShown)
{
    player.click(Control::Toolbar, 2);
    ASSERT_TRUE(player.scrollTo(8));
    EXPECT_EQ(name(Control::CountLabel), "Количество чисел (8):");
}

// The events themselves reach only a listening screen reader, which the
// offscreen platform has none of: the bus test hears them.
TEST_F(ScreenReader, ANewAnswerIsSaidOnTheFirstSlotWhereTheKeyboardGoes)
{
    QWidget* first = player.surface.widget(Control::SlotButton, 0);
    auto* notice = player.window().findChild<QWidget*>("Announcer");
    ASSERT_NE(notice, nullptr);
    player.click(Control::Toolbar, 1);
    // Puts the focus away from the first slot, so that the new example has to move it and the name
    // is read on arrival.
    player.surface.widget(Control::AnotherExample)->setFocus();
    QTest::keyClick(&player.window(), Qt::Key_F2);  // by its key: the keyboard stays put until the game moves it
    EXPECT_EQ(QApplication::focusWidget(), first);
    // Built after the key press, because F2 has just replaced the number in the slot.
    const QString plain = "Ячейка 1: " + shown(Control::NumberLabel, 0) + ", свободно";
    EXPECT_EQ(nameOf(first), plain + ". Новый пример, ответ " + shown(Control::Answer)) << "said as the keyboard arrives";

    // Already there, the control says nothing new to a screen reader: a notification says it.
    QTest::keyClick(&player.window(), Qt::Key_F2);
    EXPECT_EQ(QApplication::focusWidget(), first);
    EXPECT_TRUE(notice->isVisible());
    // Spelled out again and not taken from plain: the second F2 made another example, and plain
    // still holds the number of the one before.
    EXPECT_EQ(nameOf(notice), "Ячейка 1: " + shown(Control::NumberLabel, 0) + ", свободно. Новый пример, ответ " +
                                  shown(Control::Answer));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(notice)->role(), QAccessible::Notification);

    player.surface.widget(Control::AnotherExample)->setFocus();
    EXPECT_EQ(nameOf(first), "Ячейка 1: " + shown(Control::NumberLabel, 0) + ", свободно")
        << "the announcement ends when the player moves on";
}

TEST_F(ScreenReader, APickOfTheControlWithTheKeyboardIsSaidByANotification)
{
    player.program.settings = {3, 1, 0, 1};
    player.click(Control::Toolbar, 1);
    auto* notice = player.window().findChild<QWidget*>("Announcer");
    QWidget* first = player.surface.widget(Control::SlotButton, 0);
    // The slot already has the focus when key 1 picks it, so no focus change will make a screen
    // reader read the new words.
    first->setFocus();
    QTest::keyClick(&player.window(), Qt::Key_1);
    EXPECT_EQ(QApplication::focusWidget(), first);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(nameOf(notice), "Ячейка 1: " + shown(Control::NumberLabel, 0) + ", выбрано первым, A");
    // The second pick moves the focus on to an operation. Its name tells the result, and the pick
    // itself is told in its description, so both are heard on one arrival.
    QTest::keyClick(&player.window(), Qt::Key_2);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(nameOf(focus).contains(", получится ")) << "the first operation offered: " << nameOf(focus).toStdString();
    EXPECT_TRUE(focus->accessibleDescription().contains("выбрано вторым")) << focus->accessibleDescription().toStdString();
}

// 13 + 0 is 13: taken back, the slot the keyboard is on has the words it had.
TEST_F(ScreenReader, AMergeTakenBackToTheNumberItMadeIsSaidAgain)
{
    player.program.settings = {3, 1, 0, 1};
    player.click(Control::Toolbar, 1);
    player.program.state.values = {13, 0, -7};
    player.router.redraw();
    auto* notice = player.window().findChild<QWidget*>("Announcer");
    QWidget* first = player.surface.widget(Control::SlotButton, 0);
    first->setFocus();
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_Space})
        QTest::keyClick(QApplication::focusWidget(), key);
    ASSERT_EQ(QApplication::focusWidget(), first);
    ASSERT_EQ(nameOf(first), "Ячейка 1: 13, свободно");
    ASSERT_EQ(nameOf(notice), "Ячейка 1: 13, выбрано первым, A") << "the pick was the last thing said on the slot";
    QTest::keyClick(&player.window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shown(Control::NumberLabel, 1), "0") << "the merge is taken back";
    EXPECT_EQ(QApplication::focusWidget(), first);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(nameOf(notice), "Ячейка 1: 13, свободно. Ход отменён: 13 + 0")
        << "the slot's words again, then what was taken back, as one";
}

// "Записать" is disabled once it has saved: Qt would hand the keyboard to the
// next control of the window, where the game sends it to the panel's first.
TEST_F(ScreenReader, AfterASaveTheKeyboardGoesWhereTheGameSendsIt)
{
    player.click(Control::Toolbar, indexOf(ToolbarButton::Settings));
    ASSERT_TRUE(player.scrollTo(7));
    QWidget* save = player.surface.widget(Control::Save);
    save->setFocus();
    QTest::keyClick(save, Qt::Key_Space);
    // Without the button being disabled the focus would have no reason to move, so the check after
    // it would prove nothing.
    ASSERT_FALSE(save->isEnabled()) << "saved";
    EXPECT_EQ(QApplication::focusWidget(), player.surface.widget(Control::CountScroll))
        << "on " << QApplication::focusWidget()->objectName().toStdString();
}

TEST_F(ScreenReader, TheFocusComesBackToTheWindowAfterEveryBox)
{
    player.program.settings = {3, 1, 0, 1};
    player.click(Control::Toolbar, 1);
    player.surface.widget(Control::AnotherExample)->setFocus();
    player.surface.widget(Control::AnotherExample)->hide();  // the control that had the focus is gone
    // Arranged before the box is opened, for the next one to appear.
    player.answerNext(kAnswerOk);
    showMessage(player.program, "Вы все сделали правильно!", "ПОБЕДА!", kStyleExclamation);
    player.router.redraw();
    // The window system may hand activation back a little after the box closes. The wait is at
    // most 100 rounds of 10 ms, about a second, and ends as soon as some widget has the focus.
    for (int wait = 0; wait < 100 && QApplication::focusWidget() == nullptr; ++wait)
        QTest::qWait(10);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // A widget of the closed box, or the button hidden above, would also be non-null; the focus
    // must be on something usable in the game window.
    EXPECT_EQ(focus->window(), &player.window());
    EXPECT_TRUE(focus->isVisible() && focus->isEnabled());
}

// What a panel covers of the intro screen is not on the accessibility bus:
// a screen reader's review of the window reads the board, not "© 2004".
TEST_F(ScreenReader, FindsNoIntroUnderThePanelInFront)
{
    const auto onTheBus = [&](const char* name) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(player.window().placed(name));
        return face != nullptr && !face->state().invisible;
    };
    EXPECT_TRUE(onTheBus("Copyright")) << "the intro screen itself";
    ASSERT_TRUE(player.click(Control::Toolbar, 3));  // the help
    EXPECT_FALSE(onTheBus("Copyright"));
    EXPECT_TRUE(onTheBus("Site")) << "below the help's panel, in view";
    ASSERT_TRUE(player.click(Control::Toolbar, 1));  // a new example
    for (const char* name : {"Presents", "Series", "Copyright", "Mail", "Site"})
        EXPECT_FALSE(onTheBus(name)) << name;
    EXPECT_TRUE(onTheBus("Answer"));
}

}  // namespace
}  // namespace zivoka
