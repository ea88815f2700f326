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

#include <cstdint>
#include <vector>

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

// The searches of a game run one at a time on one thread, in the order asked:
// a slow search asked first answers first, whatever comes after it.
TEST(HintOnAThread, SearchesRunOneAtATimeInTheOrderAsked)
{
    QObject owner;
    ui::ThreadSearcher searcher(&owner);
    HintQuestion slow;  // ten numbers, every operation, an answer beyond reach: the table decides
    slow.settings = {10, 1, 1, 2};
    slow.live = {97, -89, 83, -79, 73, -71, 67, -61, 59, -53};
    slow.answer = 9973.0f;
    HintQuestion quick;
    quick.settings = {3, 0, 0, 0};
    quick.live = {1, 2, 3};
    quick.answer = 6.0f;
    std::vector<std::uint32_t> answered;
    const HintFound found = [&](std::uint32_t id, const HintAnswer&) { answered.push_back(id); };
    searcher.search(1, slow, found);
    searcher.search(2, quick, found);
    searcher.search(3, quick, found);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered.size() == 3; }, 20000));
    EXPECT_EQ(answered, (std::vector<std::uint32_t>{1, 2, 3}));
}

}  // namespace
}  // namespace zivoka
