// SPDX-License-Identifier: MIT
// A long run of random player events on the real widgets. After every event
// the window must agree with the game: marks with the picks, shown slots with
// the numbers left, enabled operations with their previews, and values.dat
// must change only when the player saves.
#include "app/start_program.h"
#include "message_box_answerer.h"
#include "support/invariants.h"
#include "support/temp_dir.h"
#include "ui/game_window.h"
#include "ui/window_surface.h"
#include "app/event_router.h"
#include "app/navigation.h"

#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <random>

namespace zivoka {
namespace {

constexpr int kDefaultEvents = 100000;

int eventCount()
{
    const QByteArray wanted = qgetenv("ZIVOKA_SOAK_EVENTS");
    return wanted.isEmpty() ? kDefaultEvents : wanted.toInt();
}

class Soak : public ::testing::Test {
protected:
    void SetUp() override { start(); }

    void start()
    {
        test::CurrentDirectory here(dir.path());
        router.start();
        saved = test::readBytes(dir.file("values.dat"));
    }

    bool reachable(Control control, int index = 0) const
    {
        QWidget* w = surface.widget(control, index);
        return w->isVisible() && w->isEnabled();
    }

    void click(Control control, int index = 0)
    {
        QWidget* w = surface.widget(control, index);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }

    // A player's click, only on a control in reach; false otherwise.
    bool clickInReach(Control control, int index = 0)
    {
        if (!reachable(control, index))
            return false;
        click(control, index);
        return true;
    }

    // One random thing a player can do now; false when the chosen control is out of reach.
    bool act(std::mt19937& random)
    {
        auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        const int roll = below(100);
        if (roll < 45)
            return clickInReach(Control::SlotButton, below(kMaxNumberCount));
        if (roll < 70)
            return clickInReach(Control::OperationButton, below(kOperationCount));
        if (roll < 78) {
            // Exit is rarely pressed, and rarely answered yes.
            const int button = roll == 77 && below(4) == 0 ? indexOf(ToolbarButton::Exit) : 1 + below(3);
            click(Control::Toolbar, button);
            return true;
        }
        if (roll < 81)
            return clickInReach(Control::AnotherExample);
        if (roll < 86)
            return clickInReach(Control::GroupBox, below(2));
        if (roll < 91)
            return clickInReach(Control::RangeOption, below(3));
        if (roll < 94) {
            if (!reachable(Control::CountScroll))
                return false;
            QTest::keyClick(surface.widget(Control::CountScroll), below(2) ? Qt::Key_Right : Qt::Key_Left);
            return true;
        }
        if (roll < 97) {
            // Undo, or redo, from the keyboard: the board must stay whole either way.
            QTest::keyClick(&window, Qt::Key_Z, below(3) == 0 ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
            return true;
        }
        if (!clickInReach(Control::Save))
            return false;
        if (!surface.widget(Control::Save)->isEnabled())
            saved = test::readBytes(dir.file("values.dat"));
        return true;
    }

    // Empty when the window and the game agree.
    std::string disagreement() const
    {
        if (test::readBytes(dir.file("values.dat")) != saved)
            return "values.dat changed without a save";
        const test::ControlView view{
            [this](Control c, int i) { return !surface.widget(c, i)->isHidden(); },
            [this](Control c, int i) { return surface.widget(c, i)->isEnabled(); },
            [this](Control c, int i) { return surface.caption(c, i); }};
        return test::disagreement(program, view);
    }

    test::TempDir dir;
    ui::GameWindow window;
    ui::WindowSurface surface{window};
    Program program{std::make_unique<FreshRandomSource>()};
    EventRouter router{program, surface};
    std::vector<unsigned char> saved;
};

// Answers every message box at once, at random, for as long as it lives.
class RandomAnswers {
public:
    explicit RandomAnswers(unsigned seed) : random_(seed)
    {
        QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible())
                return;
            const QList<QAbstractButton*> buttons = box->buttons();
            ++answered_;
            buttons[static_cast<int>(random_() % static_cast<unsigned>(buttons.size()))]->click();
        });
        poll_.start(0);
    }
    int answered() const { return answered_; }

private:
    QTimer poll_;
    std::mt19937 random_;
    int answered_ = 0;
};

TEST_F(Soak, RandomEventsNeverPutTheWindowAndTheGameAtOdds)
{
    const unsigned seed = 20261222;
    const int events = eventCount();
    std::mt19937 random(seed);
    RandomAnswers answers(seed + 1);
    int done = 0;
    int restarts = 0;
    while (done < events) {
        if (!act(random))
            continue;
        ++done;
        const std::string problem = disagreement();
        ASSERT_EQ(problem, "") << "after event " << done << " of the run with seed " << seed;
        if (window.programEnded()) {
            ++restarts;
            start();  // the player starts the game again
        }
    }
    EXPECT_GT(answers.answered(), 0) << "the run reached message boxes";
    RecordProperty("events", done);
    RecordProperty("restarts", restarts);
}

}  // namespace
}  // namespace zivoka
