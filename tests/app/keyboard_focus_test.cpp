// SPDX-License-Identifier: MIT
// Where the keyboard goes as the game is played: to the control whose new
// state the player should hear, and away from a control that is gone.
#include "app/navigation.h"
#include "app/render_view.h"
#include "support/board_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace zivoka {

// Plays the board through clicks and commands and checks which control holds the keyboard after
// each. Most tests lay a known board, act through the surface, then compare its focus with an
// expected control and index; the last one compares two rendered views instead, one from before
// the step and one from after. Failed comparisons show an element by its id, through a printer
// that GoogleTest finds by argument-dependent lookup, which is why it stands outside the unnamed
// namespace.
void PrintTo(const ElementRef& element, std::ostream* out)
{
    *out << elementId(element.control, element.index);
}

namespace {

class KeyboardFocus : public test::BoardFixture {
protected:
    // With no focus at all this yields a reference that no test expects, so the comparison fails
    // with a readable element instead of reading an empty optional.
    ElementRef focused() const { return surface.focused().value_or(ElementRef{Control::GamePanel, -1}); }
};

TEST_F(KeyboardFocus, FollowsEveryStepOfAnExampleToItsVerdictAndTheNextExample)
{
    // Slots count from 0: slot 2 holds 2 and slot 1 holds 3, so their merge by operation 0 leaves
    // 5 in slot 1, and 7 + 5 then reaches 12.
    lay({7, 3, 2}, 12);
    const struct {
        const char* step;
        // Each act starts from the board the row before left, so rows can't be reordered or
        // dropped alone. After Undo or a cancelling click neither slot is still picked, hence the
        // next row clicks both again.
        std::function<bool()> act;
        ElementRef focus;
    } steps[] = {
        {"a new example: the first slot, which says the answer", [] { return true; }, {Control::SlotButton, 0}},
        {"the first pick: the picked slot", [&] { return surface.click(Control::SlotButton, 2); }, {Control::SlotButton, 2}},
        {"the second pick: the first operation, which says what it gives",
         [&] { return surface.click(Control::SlotButton, 1); }, {Control::OperationButton, 0}},
        {"a pick taken back: the first pick", [&] { return surface.give(Command::Undo); }, {Control::SlotButton, 2}},
        {"picked again", [&] { return surface.click(Control::SlotButton, 2) && surface.click(Control::SlotButton, 1); },
         {Control::OperationButton, 0}},
        {"both picks cancelled by a click on B: the slot clicked", [&] { return surface.click(Control::SlotButton, 1); },
         {Control::SlotButton, 1}},
        {"picked once more", [&] { return surface.click(Control::SlotButton, 2) && surface.click(Control::SlotButton, 1); },
         {Control::OperationButton, 0}},
        {"both picks cancelled by a click on A: the slot clicked", [&] { return surface.click(Control::SlotButton, 2); },
         {Control::SlotButton, 2}},
        {"and picked again", [&] { return surface.click(Control::SlotButton, 2) && surface.click(Control::SlotButton, 1); },
         {Control::OperationButton, 0}},
        {"a merge: the slot with the result", [&] { return surface.click(Control::OperationButton, 0); },
         {Control::SlotButton, 1}},
        {"the merge taken back: the slot that shows a number again", [&] { return surface.give(Command::Undo); },
         {Control::SlotButton, 1}},
        {"done again", [&] { return surface.give(Command::Redo); }, {Control::SlotButton, 1}},
        // 7 + 5 is 12: the verdict's box, then the next example.
        {"the last merge", [&] { return surface.click(Control::SlotButton, 0) && surface.click(Control::SlotButton, 1) &&
                                        surface.click(Control::OperationButton, indexOf(Operation::Add)); },
         {Control::SlotButton, 0}},
    };
    for (const auto& s : steps) {
        // A refused act ends the test, since later rows build on it; a wrong focus is only
        // recorded and the walk goes on.
        ASSERT_TRUE(s.act()) << s.step;
        EXPECT_EQ(focused(), s.focus) << s.step;
    }
    // Slot 0 would also be the place of the last merge's result, so the focus alone can't prove
    // that a new example came. The message and the count of examples do.
    ASSERT_EQ(surface.messages().size(), 1u);
    EXPECT_EQ(program.examplesDealt, 2u) << "the verdict's answer dealt the next example";
}

TEST_F(KeyboardFocus, TheSecondPickGoesToTheFirstOperationOffered)
{
    // 9000 + 9000 makes 18000, which disables Add, so the first operation still enabled is
    // Subtract.
    lay({9000, 9000, 1}, 1);
    ASSERT_TRUE(surface.click(Control::SlotButton, 0) && surface.click(Control::SlotButton, 1));
    ASSERT_FALSE(surface.enabled(Control::OperationButton, indexOf(Operation::Add))) << "18000 is past the limit";
    EXPECT_EQ(focused(), (ElementRef{Control::OperationButton, indexOf(Operation::Subtract)}));
}

TEST_F(KeyboardFocus, EachPanelTakesItToItsFirstControlAndTheStartToStart)
{
    // Starts from the router with no board laid, so the keyboard has no slot to go to yet.
    router.start();
    EXPECT_EQ(focused(), (ElementRef{Control::Toolbar, 1})) << "before any example, on \"Старт\"";
    ASSERT_TRUE(surface.click(Control::Toolbar, indexOf(ToolbarButton::Settings)));
    EXPECT_EQ(focused(), (ElementRef{Control::CountScroll, 0}));
    ASSERT_TRUE(surface.click(Control::Toolbar, indexOf(ToolbarButton::Help)));
    // Unlike Settings, Help leaves the keyboard on the toolbar button that opened it.
    EXPECT_EQ(focused(), (ElementRef{Control::Toolbar, indexOf(ToolbarButton::Help)}));
    ASSERT_TRUE(surface.click(Control::Toolbar, indexOf(ToolbarButton::Start)));
    EXPECT_EQ(focused(), (ElementRef{Control::SlotButton, 0}));
}

TEST_F(KeyboardFocus, LeavesAControlTheGameDidNotMoveItFromUntilThatControlIsGone)
{
    lay({7, 3, 2}, 12);
    // Puts the keyboard where no game step would, so that staying there shows the copy left it
    // alone.
    ASSERT_TRUE(surface.focusOn(Control::AnotherExample));
    ASSERT_TRUE(surface.give(Command::CopyExample));
    EXPECT_EQ(focused(), (ElementRef{Control::AnotherExample, 0})) << "a copy moves nothing";
    ASSERT_TRUE(surface.click(Control::SlotButton, 0) && surface.click(Control::SlotButton, 2));
    // Multiply is not where the second pick sends the keyboard; holding it here makes the Undo
    // take away the very control in focus.
    ASSERT_TRUE(surface.focusOn(Control::OperationButton, indexOf(Operation::Multiply)));
    // The picks are taken back: the operations go out of reach, the keyboard to the first pick.
    ASSERT_TRUE(surface.give(Command::Undo));
    EXPECT_EQ(focused(), (ElementRef{Control::SlotButton, 0}));
}

TEST_F(KeyboardFocus, ATargetGoneOutOfReachGivesWayToTheNearestOfItsKind)
{
    lay({7, 3, 2}, 12);
    // Slot 1 is picked before slot 0, so a result in slot 0 shows that the lower index decides,
    // not the order of the picks: 3 + 7 leaves 10 there.
    ASSERT_TRUE(surface.click(Control::SlotButton, 1) && surface.click(Control::SlotButton, 0) &&
                surface.click(Control::OperationButton, indexOf(Operation::Add)));
    EXPECT_EQ(focused(), (ElementRef{Control::SlotButton, 0})) << "the result lands in the lower slot";
    // Written straight into the program, past the surface, so nothing is shown until the redraw.
    // Slot 1 was emptied by the merge, which leaves slot 2 as the nearest.
    program.progress.liveSlots[0] = false;  // the slot the keyboard was sent to goes: the next one in reach
    redraw();
    EXPECT_EQ(focused(), (ElementRef{Control::SlotButton, 2}));
}

// Where the keyboard stays on a control, only its new words are heard; a
// step that sends it back to words unchanged must have them said again.
TEST_F(KeyboardFocus, ASlotSentTheKeyboardWithItsWordsUnchangedIsToBeSaidAgain)
{
    // Adds slot 1 to slot 0, where the result lands: 13 + 0 leaves slot 0 reading 13 as before,
    // while 13 + 2 turns it into 15.
    const auto merge = [&] {
        return surface.click(Control::SlotButton, 0) && surface.click(Control::SlotButton, 1) &&
               surface.click(Control::OperationButton, indexOf(Operation::Add));
    };
    const auto undo = [&] { return surface.give(Command::Undo); };
    const struct {
        const char* step;
        std::vector<float> numbers;
        // The first act only prepares the board; the second is the step under test.
        std::function<bool()> first, then;
        bool again;
    } cases[] = {
        {"a merge with 0 taken back: the slot shows 13 again", {13, 0, -7}, merge, undo, true},
        {"a merge taken back to another number: its new words are heard", {13, 2, -7}, merge, undo, false},
        {"done again: 13 once more", {13, 0, -7}, [&] { return merge() && undo(); },
         [&] { return surface.give(Command::Redo); }, true},
        {"the first pick: the slot's words change", {13, 0, -7}, [] { return true; },
         [&] { return surface.click(Control::SlotButton, 0); }, false},
        {"a copy sends the keyboard nowhere", {13, 0, -7}, merge, [&] { return surface.give(Command::CopyExample); },
         false},
    };
    for (const auto& c : cases) {
        // Laid anew for each row, so these rows, unlike a running game, don't depend on one
        // another.
        lay(c.numbers, 6);
        ASSERT_TRUE(c.first()) << c.step;
        // Must be rendered between the two acts: taken earlier, it would compare against the board
        // before the preparation and not before the step.
        const View before = renderView(program);
        ASSERT_TRUE(c.then()) << c.step;
        EXPECT_EQ(repeatsTargetsWords(renderView(program), &before), c.again) << c.step;
    }
}

}  // namespace
}  // namespace zivoka
