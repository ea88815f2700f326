// SPDX-License-Identifier: MIT
// A hint searched for away from the interface: the game goes on meanwhile,
// shows it is busy, and drops an answer that is no longer wanted.
#include "app/event_router.h"
#include "app/navigation.h"
#include "core/memory_surface.h"
#include "core/texts.h"
#include "engine/hint.h"
#include "support/seeded_random.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <deque>

namespace zivoka {
namespace {

// Keeps every search until the test answers it, as a thread would answer later.
struct HeldSearches : HintSearcher {
    // All that is needed to answer later: the id to hand back, the question by value, so the board
    // may change meanwhile, and the callback that takes the answer.
    struct Held {
        std::uint32_t id;
        HintQuestion question;
        HintFound found;
    };
    // Returns without calling found, which leaves the game waiting for as long as the test likes.
    void search(std::uint32_t id, HintQuestion question, HintFound found) override
    {
        held.push_back({id, std::move(question), std::move(found)});
    }
    // The oldest search answers now, as the solver would.
    void answerOldest()
    {
        // The search leaves the queue before its callback runs, so whatever the callback sets off
        // sees only the searches still open.
        Held oldest = std::move(held.front());
        held.pop_front();
        // The id goes back with the answer, so that the game can tell which of its searches this
        // one belongs to.
        oldest.found(oldest.id, answerHint(oldest.question));
    }
    std::deque<Held> held;
};

class HintSearch : public ::testing::Test {
public:
    void SetUp() override
    {
        test::CurrentDirectory here(dir.path());
        router.start();
        // Set before the click on Start, so the example is dealt with five numbers. The random
        // source has a fixed seed, which gives the same board on every run.
        program.settings = {5, 1, 1, 1};
        ASSERT_TRUE(surface.click(Control::Toolbar, indexOf(ToolbarButton::Start)));
        surface.clearMessages();
    }
    // The first two free numbers merged by the first operation they allow.
    void merge()
    {
        ASSERT_TRUE(surface.click(Control::SlotButton, firstLive(0)));
        // The second slot is looked for past the first one: if slots 0 and 1 are gone, the picks
        // are 2 and then the next reachable one from 3 on.
        ASSERT_TRUE(surface.click(Control::SlotButton, firstLive(firstLive(0) + 1)));
        // A click on an operation that is not offered returns false, so the loop passes over it
        // and stops at the first one that takes.
        for (int k = 0; k < kOperationCount; ++k)
            if (surface.click(Control::OperationButton, k))
                return;
        FAIL() << "no operation offered";
    }
    // Gives the first slot at or after from that can be reached, or -1 when there is none.
    int firstLive(int from) const
    {
        for (int slot = from; slot < kMaxNumberCount; ++slot)
            if (surface.reachable(Control::SlotButton, slot))
                return slot;
        return -1;
    }

    test::TempDir dir;
    MemorySurface surface;
    HeldSearches searches;
    Program program{std::make_unique<test::SeededRandom>(20261222)};
    // The router is given the program, the surface and the address of the searches, so it is
    // declared after all three.
    EventRouter router{program, surface, &searches};
};

TEST_F(HintSearch, TheBoxWaitsForTheSearchAndTheGameIsBusyMeanwhile)
{
    ASSERT_TRUE(surface.give(Command::Hint));
    ASSERT_EQ(searches.held.size(), 1u);
    EXPECT_TRUE(surface.view().busy);
    EXPECT_TRUE(surface.messages().empty()) << "no box before the answer";
    // A pick alone leaves the search wanted: its answer still opens the box below. A merge, which
    // changes the numbers, does not.
    EXPECT_TRUE(surface.click(Control::SlotButton, firstLive(0))) << "the board still takes clicks";
    searches.answerOldest();
    ASSERT_EQ(surface.messages().size(), 1u);
    EXPECT_EQ(surface.messages()[0].title, texts::kHintTitle);
    EXPECT_FALSE(surface.view().busy);
}

TEST_F(HintSearch, AnAnswerNoLongerWantedIsDropped)
{
    const struct {
        const char* name;
        // Each change gets the fixture itself, so it can act through the surface, the router or
        // merge().
        std::function<void(HintSearch&)> change;
    } changes[] = {
        {"a merge", [](HintSearch& t) { t.merge(); }},
        {"Escape", [](HintSearch& t) { t.router.handle(CancelSearch{}); }},
        {"a new example", [](HintSearch& t) { ASSERT_TRUE(t.surface.click(Control::AnotherExample)); }},
        {"the settings panel", [](HintSearch& t) { ASSERT_TRUE(t.surface.click(Control::Toolbar, 2)); }},
        {"another question", [](HintSearch& t) { ASSERT_TRUE(t.surface.give(Command::Statistics)); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        // The settings panel row hides the game panel, and a hint can be asked only there. Toolbar
        // button 1 is Start, which deals a new example for the next row.
        if (!surface.visible(Control::GamePanel)) {
            ASSERT_TRUE(surface.click(Control::Toolbar, 1));
        }
        surface.clearMessages();
        ASSERT_TRUE(surface.give(Command::Hint));
        c.change(*this);
        // The game stops being busy at the change itself, while the search is still held and
        // unanswered.
        EXPECT_FALSE(surface.view().busy);
        // The late answers are delivered all the same, since the point is that they are ignored.
        // Emptying the queue also keeps them out of the next row.
        while (!searches.held.empty())
            searches.answerOldest();
        // The titles are checked instead of the number of messages, because a change may rightly
        // open a box of its own, as the statistics do.
        for (const ShownMessage& shown : surface.messages())
            EXPECT_NE(shown.title, texts::kHintTitle);
    }
}

TEST_F(HintSearch, TheIndicatorAsksAfterEveryMergeAndShowsWhatItFound)
{
    // The indicator starts turned off; the same command turns it on here and off again further
    // down.
    EXPECT_FALSE(surface.visible(Control::Solvable));
    ASSERT_TRUE(surface.give(Command::ShowSolvable));
    ASSERT_EQ(searches.held.size(), 1u) << "turned on, it asks about the board in play";
    EXPECT_TRUE(surface.visible(Control::Solvable));
    EXPECT_EQ(surface.caption(Control::Solvable), texts::kSolvableUnknown);
    searches.answerOldest();
    EXPECT_EQ(surface.caption(Control::Solvable), texts::kSolvableYes) << "a board as dealt always reaches its answer";
    EXPECT_TRUE(surface.messages().empty()) << "the indicator opens no box";
    merge();
    // The first search has left the queue, so a count of one means that the merge asked exactly
    // once.
    ASSERT_EQ(searches.held.size(), 1u) << "a merge asks again";
    // The earlier yes was about the board before the merge, so it gives way to unknown until the
    // new answer comes.
    EXPECT_EQ(surface.caption(Control::Solvable), texts::kSolvableUnknown);
    ASSERT_TRUE(surface.give(Command::ShowSolvable));
    EXPECT_FALSE(surface.visible(Control::Solvable));
    // This is the search the merge began, still held when the indicator was turned off.
    searches.answerOldest();
    EXPECT_FALSE(surface.visible(Control::Solvable)) << "turned off, a late answer shows nothing";
}

TEST_F(HintSearch, ALaterAskReplacesTheEarlierSearch)
{
    ASSERT_TRUE(surface.give(Command::Hint));
    ASSERT_TRUE(surface.give(Command::Hint));
    // The first search is not taken back from the searcher. Both run to their end, and the game
    // drops the outdated answer when it arrives.
    ASSERT_EQ(searches.held.size(), 2u);
    searches.answerOldest();
    EXPECT_TRUE(surface.messages().empty()) << "the first search is no longer the one wanted";
    searches.answerOldest();
    EXPECT_EQ(surface.messages().size(), 1u);
}

}  // namespace
}  // namespace zivoka
