// SPDX-License-Identifier: MIT
// What the game says where a key did something the board does not show, or
// nothing at all: a blind player hears what a sighted one sees.
#include "core/texts.h"
#include "support/board_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace zivoka {
namespace {

class HeardWords : public test::BoardFixture {
protected:
    // What the last step said: none where it said nothing new.
    std::string saidNow()
    {
        const Announcement& spoken = surface.view().spoken;
        const bool fresh = spoken.id != lastSaid_;
        lastSaid_ = spoken.id;
        return fresh ? spoken.text : "(nothing)";
    }

private:
    std::uint32_t lastSaid_ = 0;
};

TEST_F(HeardWords, EveryKeyThatChangesNothingOnTheBoardSaysWhat)
{
    lay({7, 3, 2, 1, 1}, 14);
    const struct {
        const char* step;
        std::function<bool()> act;
        std::string said;
    } steps[] = {
        {"Ctrl+Z with no merge made", [&] { return surface.give(Command::Undo); }, texts::kNothingToUndo},
        {"Ctrl+Y with nothing taken back", [&] { return surface.give(Command::Redo); }, texts::kNothingToRedo},
        {"Ctrl+D: a new example, and whose it is", [&] { return surface.give(Command::ExampleOfTheDay); },
         texts::kExampleOfTheDayItem},
        {"the board laid again", [&] { lay({7, 3, 2, 1, 1}, 14); redraw(); return true; }, "(nothing)"},
        {"a pick", [&] { return surface.click(Control::SlotButton, 0); }, "(nothing)"},
        {"Escape drops it", [&] { surface.escape(); return program.state.pickState == PickState::NothingPicked; },
         texts::kPicksDropped},
        {"Escape with nothing picked", [&] { surface.escape(); return true; }, "(nothing)"},
        {"both picked, then Ctrl+Z", [&] {
             return surface.click(Control::SlotButton, 1) && surface.click(Control::SlotButton, 2) &&
                    surface.give(Command::Undo) && program.state.pickState == PickState::NothingPicked;
         }, texts::kPicksDropped},
        {"a merge", [&] {
             return surface.click(Control::SlotButton, 1) && surface.click(Control::SlotButton, 2) &&
                    surface.click(Control::OperationButton, indexOf(Operation::Add));
         }, "(nothing)"},
        {"Ctrl+Z takes it back and says which", [&] { return surface.give(Command::Undo); }, "Ход отменён: 3 + 2"},
        {"Ctrl+Y makes it again: the slot says so", [&] { return surface.give(Command::Redo); }, "(nothing)"},
        {"F7: the mark, as it is first known", [&] { return surface.give(Command::ShowSolvable); },
         texts::kSolvableYesName},
        {"a merge that loses the answer: 35, 1 and 1 make no 14", [&] {
             return surface.click(Control::SlotButton, 0) && surface.click(Control::SlotButton, 1) &&
                    surface.click(Control::OperationButton, indexOf(Operation::Multiply));
         }, texts::kSolvableNoName},
        {"a merge that leaves it lost: the mark unchanged is not said again", [&] {
             return surface.click(Control::SlotButton, 3) && surface.click(Control::SlotButton, 4) &&
                    surface.click(Control::OperationButton, indexOf(Operation::Add));
         }, "(nothing)"},
    };
    for (const auto& s : steps) {
        ASSERT_TRUE(s.act()) << s.step;
        EXPECT_EQ(saidNow(), s.said) << s.step;
    }
}

}  // namespace
}  // namespace zivoka
