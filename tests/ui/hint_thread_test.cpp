// SPDX-License-Identifier: MIT
// On the window the hint is found on a thread: the call that asks returns at
// once, the window shows it is busy, and the box comes when the answer does.
#include "app/event_router.h"
#include "app/navigation.h"
#include "core/texts.h"
#include "message_box_answerer.h"
#include "support/seeded_random.h"
#include "support/temp_dir.h"
#include "ui/game_window.h"
#include "ui/hint_thread.h"
#include "ui/window_surface.h"

#include <QTest>

#include <gtest/gtest.h>

namespace zivoka {
namespace {

TEST(HintOnAThread, TheAnswerComesAfterTheAskReturnedAndShowsItsBox)
{
    test::TempDir dir;
    ui::GameWindow window;
    ui::WindowSurface surface(window);
    ui::ThreadSearcher searcher(&window);
    Program program(std::make_unique<test::SeededRandom>(20261222));
    EventRouter router(program, surface, &searcher);
    {
        test::CurrentDirectory here(dir.path());
        router.start();
    }
    program.settings = {8, 1, 1, 1};
    router.handle(Press{Control::Toolbar, indexOf(ToolbarButton::Start)});
    ASSERT_TRUE(router.view().at(Control::GamePanel).visible);

    auto seen = std::make_shared<test::SeenMessageBox>();
    const auto answer = test::answerNextMessageBox("ОК", seen);
    surface.giveCommand(Command::Hint);
    EXPECT_TRUE(router.view().busy) << "the ask returns while the search runs";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !seen->title.isEmpty(); }, 10000));
    EXPECT_EQ(seen->title, texts::kHintTitle);
    EXPECT_FALSE(router.view().busy);
}

}  // namespace
}  // namespace zivoka
