// SPDX-License-Identifier: MIT
// A second try at the example last lost: Ctrl+Z right after the loss, or
// the game's menu, brings it back as it stood before the merge that lost it.
#include "app/navigation.h"
#include "core/texts.h"
#include "engine/board.h"
#include "engine/solution.h"
#include "support/board_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace zivoka {
namespace {

// Plays examples to a loss through the surface's clicks, brings the lost one back with a command,
// and checks the board, the statistics, the settings and what is said. A wrong last merge shows
// the error box and deals the next example at once, so the lost one has to be kept apart from the
// program's current state. The tests pin down which merge it returns to, whose settings it plays
// by, how a win on it counts, and how long each command can still reach it.
class SecondTry : public test::BoardFixture {
protected:
    // Stops at the first click that is refused and returns false, so the later clicks are not
    // made. The result stays in slot a and slot b is gone, which is why a second merge on a board
    // of three is (0, 2) and not (0, 1).
    bool merge(int a, int b, Operation operation)
    {
        return surface.click(Control::SlotButton, a) && surface.click(Control::SlotButton, b) &&
               surface.click(Control::OperationButton, indexOf(operation));
    }
    std::vector<std::string> board() const
    {
        std::vector<std::string> numbers;
        // Hidden slots are skipped, so a merged board reads without gaps: 7, 3, 2 after 7 + 3
        // gives "10", "2".
        for (int slot = 0; slot < program.state.boardCount; ++slot)
            if (surface.visible(Control::NumberLabel, slot))
                numbers.push_back(surface.caption(Control::NumberLabel, slot));
        return numbers;
    }
    // A reference into the running statistics, so its figures move on with the game; a test that
    // compares before and after has to take a copy.
    const CountStatistics& threes() const { return program.statistics.byCount[3]; }
};

// 7, 3 and 2 make 12; after 7 × 3 they no longer can, whatever comes next.
TEST_F(SecondTry, BringsTheLostExampleBackBeforeTheMergeThatLostIt)
{
    lay({7, 3, 2}, 12);
    const GameState dealt = program.state;
    const std::string solution = solutionText(program.chain);
    // 7 × 3 = 21 and 21 + 2 = 23, not 12. The answer was already out of reach at 21, so the board
    // has to come back as it was before this merge and not just before the last one.
    ASSERT_TRUE(merge(0, 1, Operation::Multiply));
    ASSERT_TRUE(merge(0, 2, Operation::Add));
    ASSERT_EQ(surface.messages().back().title, texts::kErrorTitle);
    EXPECT_EQ(threes().errors, 1u);
    ASSERT_NE(board(), (std::vector<std::string>{"7", "3", "2"})) << "the next example is dealt, as always";

    surface.clearMessages();
    // Kept to show that the returned board is announced afresh, under an id of its own.
    const std::uint32_t announced = surface.view().announcement.id;
    ASSERT_TRUE(surface.give(Command::Undo));
    ASSERT_EQ(surface.messages().size(), 1u);
    EXPECT_EQ(surface.messages().front().text, texts::kLostExampleBack);
    EXPECT_EQ(board(), (std::vector<std::string>{"7", "3", "2"}));
    // Once the box is read, the board is said as a new one is, with its
    // answer and that it is the lost one, the keyboard on its first number.
    const View back = surface.view();
    EXPECT_NE(back.announcement.id, announced);
    EXPECT_TRUE(announcesNewExample(back, nullptr));
    EXPECT_EQ(back.announcement.text, "Ячейка 1: 7, свободно. Проигранный пример снова на доске, ответ 12");
    EXPECT_EQ(back.focus.target, (ElementRef{Control::SlotButton, 0}));
    EXPECT_EQ(program.state.values, dealt.values);
    EXPECT_EQ(program.state.answer, 12.0f);
    EXPECT_EQ(program.state.remaining, 3);
    EXPECT_EQ(solutionText(program.chain), solution) << "F3 shows the example's own solution";
    EXPECT_EQ(threes().errors, 1u) << "the loss stays counted";

    // A copy, taken after the loss was counted, so that the win below can be compared with it.
    const CountStatistics before = threes();
    ASSERT_TRUE(merge(0, 1, Operation::Add));
    ASSERT_TRUE(merge(0, 2, Operation::Add));
    ASSERT_EQ(surface.messages().back().title, texts::kVictoryTitle);
    EXPECT_NE(surface.view().announcement.text.find("Новый пример, ответ"), std::string::npos)
        << "the next example is a new one again: " << surface.view().announcement.text;
    CountStatistics expected = before;
    // The only figure allowed to change: solved, finished and the run of wins stay as the loss
    // left them.
    expected.secondTries = 1;
    EXPECT_EQ(threes(), expected) << "a win on a second try: no fresh win, no longer run";
}

// The lost example plays by the settings it was dealt with, not by the
// player's of the moment: here the player turned to six numbers without ×
// and ÷ before taking it back; they are the player's again after it.
TEST_F(SecondTry, ComesBackUnderItsOwnSettingsNotThePlayersOfTheMoment)
{
    lay({7, 3, 2}, 12);
    const Settings dealtWith = program.settings;
    ASSERT_TRUE(merge(0, 1, Operation::Multiply));
    ASSERT_TRUE(merge(0, 2, Operation::Add));
    ASSERT_EQ(surface.messages().back().title, texts::kErrorTitle);
    ASSERT_TRUE(surface.click(Control::Toolbar, indexOf(ToolbarButton::Settings)));
    ASSERT_TRUE(surface.scrollTo(6));
    ASSERT_TRUE(surface.click(Control::GroupBox, 0));
    const Settings changed{6, 0, dealtWith.rootPowEnabled, dealtWith.rangeIndex};
    ASSERT_EQ(program.settings, changed);
    // Deals a newer example of six numbers, so the lost one has to outlast a deal as well as a
    // change of settings.
    ASSERT_TRUE(surface.click(Control::Toolbar, indexOf(ToolbarButton::Start)));
    ASSERT_EQ(program.state.boardCount, 6);

    ASSERT_TRUE(surface.give(Command::ReturnLostExample));
    EXPECT_EQ(program.settings, dealtWith);
    EXPECT_EQ(board(), (std::vector<std::string>{"7", "3", "2"}));
    // An operation is enabled only with both numbers picked, so the picks come before the check of
    // ×.
    ASSERT_TRUE(surface.click(Control::SlotButton, 0) && surface.click(Control::SlotButton, 1));
    EXPECT_TRUE(surface.enabled(Control::OperationButton, indexOf(Operation::Multiply))) << "× is its own";
    // Lets go of these two picks, since merge() makes its own from the start.
    surface.escape();
    ASSERT_TRUE(merge(0, 1, Operation::Add));
    ASSERT_TRUE(merge(0, 2, Operation::Add));
    ASSERT_EQ(surface.messages().back().title, texts::kVictoryTitle);
    EXPECT_EQ(threes().secondTries, 1u) << "counted for its own count of numbers";
    EXPECT_EQ(program.statistics.byCount[6].finished, 0u);
    EXPECT_EQ(program.settings, changed) << "the next example is the player's own";
    EXPECT_EQ(program.state.boardCount, 6);
}

TEST_F(SecondTry, StopsJustBeforeTheLastMergeWhereOnlyThatOneLostIt)
{
    lay({7, 3, 2}, 12);
    ASSERT_TRUE(merge(0, 1, Operation::Add));  // 10 and 2 still make 12
    // 10 - 2 = 8 loses, while 10 + 2 would have won, so the return point is the board of 10 and 2,
    // with the first merge still made.
    ASSERT_TRUE(merge(0, 2, Operation::Subtract));
    ASSERT_TRUE(surface.give(Command::ReturnLostExample));
    EXPECT_EQ(board(), (std::vector<std::string>{"10", "2"}));
    EXPECT_EQ(program.state.remaining, 2);
    ASSERT_TRUE(surface.give(Command::Undo)) << "the merges before it can still be taken back";
    EXPECT_EQ(board(), (std::vector<std::string>{"7", "3", "2"}));
}

TEST_F(SecondTry, IsOnlyTheNextKeyAndOnlyOnce)
{
    lay({7, 3, 2}, 12);
    ASSERT_TRUE(merge(0, 1, Operation::Multiply));
    ASSERT_TRUE(merge(0, 2, Operation::Add));
    // The next example's numbers are whatever was dealt, so they are remembered here and not
    // written out.
    const std::vector<std::string> next = board();
    ASSERT_TRUE(merge(0, 1, Operation::Add));
    ASSERT_TRUE(surface.give(Command::Undo));
    EXPECT_EQ(board(), next) << "with a merge made, Ctrl+Z takes that back";
    // There is no merge left to take back, and the merge made above has already ended the lost
    // example's claim to this key.
    ASSERT_TRUE(surface.give(Command::Undo));
    EXPECT_EQ(board(), next) << "nor after it was taken back: the next example is the player's";
    ASSERT_TRUE(surface.give(Command::ReturnLostExample));
    EXPECT_EQ(board(), (std::vector<std::string>{"7", "3", "2"})) << "the menu brings it back at any time";
    surface.clearMessages();
    // The first return used the lost example up. With none left the answer is only spoken, and no
    // box opens.
    ASSERT_TRUE(surface.give(Command::ReturnLostExample));
    EXPECT_EQ(surface.view().spoken.text, texts::kNoLostExample);
    EXPECT_TRUE(surface.messages().empty());
}

}  // namespace
}  // namespace zivoka
