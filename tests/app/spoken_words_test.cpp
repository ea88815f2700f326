// SPDX-License-Identifier: MIT
// What the game says where a key did something the board does not show, or
// nothing at all: a blind player hears what a sighted one sees.
#include "app/local_date.h"
#include "app/navigation.h"
#include "core/texts.h"
#include "support/board_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace zivoka {
namespace {

// Plays the board step by step through the fixture's surface and compares the words announced
// after each step with the expected ones. saidNow() takes the announcement from the current view
// and tells a new one from an old one by its id, so it has to be read after each step: a read left
// out would let one step's words be taken for the next one's. The steps of a table run in order on
// one board, each starting from the picks and merges the earlier ones left, so they cannot be
// reordered freely.
class HeardWords : public test::BoardFixture {
protected:
    // What the last step said: none where it said nothing new.
    std::string saidNow()
    {
        const Announcement& spoken = surface.view().spoken;
        // Freshness goes by the id, not the text, so the same words announced twice under two ids
        // are heard twice.
        const bool fresh = spoken.id != lastSaid_;
        // Remembering the id makes a second call with no step in between return "(nothing)".
        lastSaid_ = spoken.id;
        return fresh ? spoken.text : "(nothing)";
    }

private:
    // Starts at 0, so a view whose announcement still has id 0 counts as having said nothing.
    std::uint32_t lastSaid_ = 0;
};

TEST_F(HeardWords, EveryKeyThatChangesNothingOnTheBoardSaysWhat)
{
    // Slots are indexed from 0, so 3 and 2 are in slots 1 and 2. The merges below take the board
    // from 7, 3, 2, 1, 1 to 7, 5, 1, 1, then 35, 1, 1, then 35, 2. After the first of them 14 can
    // still be made, as 7 + 5 + 1 + 1.
    lay({7, 3, 2, 1, 1}, 14);
    // act tells whether the step could be taken at all, apart from what was said. said is a
    // std::string because the words for the example of the day are put together at run time.
    const struct {
        const char* step;
        std::function<bool()> act;
        std::string said;
    } steps[] = {
        {"Ctrl+Z with no merge made", [&] { return surface.give(Command::Undo); }, texts::kNothingToUndo},
        {"Ctrl+Y with nothing taken back", [&] { return surface.give(Command::Redo); }, texts::kNothingToRedo},
        {"Ctrl+D: a new example, and whose it is", [&] { return surface.give(Command::ExampleOfTheDay); },
         dayExampleWords({today(program), DayGrade::Easy})},
        {"the board laid again", [&] { lay({7, 3, 2, 1, 1}, 14); redraw(); return true; }, "(nothing)"},
        {"a pick", [&] { return surface.click(Control::SlotButton, 0); }, "(nothing)"},
        {"Escape drops it", [&] { surface.escape(); return program.state.pickState == PickState::NothingPicked; },
         texts::kPicksDropped},
        {"Escape with nothing picked", [&] { surface.escape(); return true; }, "(nothing)"},
        {"F8 says the answer", [&] { return surface.give(Command::SayAnswer); }, "Ответ: 14"},
        {"both picked, then Ctrl+Z", [&] {
             // No merge has been made yet, but the expected words are about the picks: with
             // numbers picked, Ctrl+Z drops them before it looks for a merge to take back.
             return surface.click(Control::SlotButton, 1) && surface.click(Control::SlotButton, 2) &&
                    surface.give(Command::Undo) && program.state.pickState == PickState::NothingPicked;
         }, texts::kPicksDropped},
        {"a merge", [&] {
             // The sum 5 lands in slot 1 and slot 2 empties. The undo and redo steps after it, and
             // the multiplication by slot 1, rest on this merge.
             return surface.click(Control::SlotButton, 1) && surface.click(Control::SlotButton, 2) &&
                    surface.click(Control::OperationButton, indexOf(Operation::Add));
         }, "(nothing)"},
        {"Ctrl+Z takes it back and says which", [&] { return surface.give(Command::Undo); }, "Ход отменён: 3 + 2"},
        {"Ctrl+Y makes it again: the slot says so", [&] { return surface.give(Command::Redo); }, "(nothing)"},
        {"F7: the mark, as it is first known", [&] { return surface.give(Command::ShowSolvable); },
         texts::kSolvableYesName},
        {"a merge that loses the answer: 35, 1 and 1 make no 14", [&] {
             // Slot 1 holds the 5 that Ctrl+Y brought back, so this is 7 × 5 = 35.
             return surface.click(Control::SlotButton, 0) && surface.click(Control::SlotButton, 1) &&
                    surface.click(Control::OperationButton, indexOf(Operation::Multiply));
         }, texts::kSolvableNoName},
        {"a merge that leaves it lost: the mark unchanged is not said again", [&] {
             // The two ones never moved from slots 3 and 4. Their sum leaves 35 and 2, still
             // without a way to 14, so the mark stays at "no" and is not repeated.
             return surface.click(Control::SlotButton, 3) && surface.click(Control::SlotButton, 4) &&
                    surface.click(Control::OperationButton, indexOf(Operation::Add));
         }, "(nothing)"},
    };
    for (const auto& s : steps) {
        // A step that cannot be taken ends the test, since the later steps need its result. Wrong
        // words only fail their own row, and the rest still run.
        ASSERT_TRUE(s.act()) << s.step;
        EXPECT_EQ(saidNow(), s.said) << s.step;
    }
}

// Each operation's key on a pair the board does not offer it for says why,
// as the "X" beside it shows a sighted player.
TEST_F(HeardWords, AnOperationsKeyOnAPairItCannotTakeSaysWhy)
{
    // Each pair breaks one rule: results stay within -10000 and 10000, and a power's exponent
    // within 1 and 5. So 200 × 60 = 12000 is too large, -6000 - 5000 = -11000 too small, and -30
    // cubed is -27000.
    const struct {
        float a, b;
        Operation operation;
        const char* said;
    } cases[] = {
        {7, 2, Operation::Divide, "Деление нельзя: 7 не делится на 2"},
        {5, 0, Operation::Divide, "Деление нельзя: на ноль не делят"},
        {9000, 5000, Operation::Add, "Сложение нельзя: получится больше 10000"},
        {-6000, 5000, Operation::Subtract, "Вычитание нельзя: получится меньше -10000"},
        {200, 60, Operation::Multiply, "Умножение нельзя: получится больше 10000"},
        {2, 7, Operation::Power, "Степень нельзя: показатель больше 5"},
        {2, -1, Operation::Power, "Степень нельзя: показатель меньше 1"},
        {-30, 3, Operation::Power, "Степень нельзя: получится меньше -10000"},
        {-4, 2, Operation::Root, "Корень нельзя: число меньше нуля"},
        {7, 2, Operation::Root, "Корень нельзя: корень степени 2 из 7 не целый"},
        {16, 0, Operation::Root, "Корень нельзя: степень корня меньше 1"},
    };
    for (const auto& c : cases) {
        // The third number, 1, is not picked. It makes three numbers on the board, the count
        // checked again after the key.
        lay({c.a, c.b, 1}, 14);
        // Uses up whatever laying the board announced, so that the next read cannot take it for an
        // answer to the key.
        saidNow();
        ASSERT_TRUE(pick(0) && pick(1));
        // The operation goes by its key, not by a click, because the board does not offer it for
        // this pair.
        surface.pressKey(Control::OperationButton, indexOf(c.operation));
        EXPECT_EQ(saidNow(), c.said) << c.a << ", " << c.b;
        EXPECT_EQ(program.state.remaining, 3) << "nothing merged";
    }
}

TEST_F(HeardWords, AKeyOfPlayOutOfReachSaysWhy)
{
    // The last two arguments set which operations are on: here multiplication is left out while
    // addition stays offered.
    lay({7, 3, 2}, 14, 0, 1);
    saidNow();
    // act returns nothing, as several of these keys are meant to be refused. The words after each
    // step, and the count at the end, show what happened.
    const struct {
        const char* step;
        std::function<void()> act;
        std::string said;
    } steps[] = {
        {"an operation with nothing picked", [&] { surface.pressKey(Control::OperationButton, indexOf(Operation::Add)); },
         texts::kPickTwoFirst},
        {"a number's key picks it", [&] { surface.pressKey(Control::SlotButton, 0); }, "(nothing)"},
        {"an operation with one number picked", [&] { surface.pressKey(Control::OperationButton, indexOf(Operation::Add)); },
         texts::kPickSecondFirst},
        {"a slot past the board's numbers", [&] { surface.pressKey(Control::SlotButton, 5); }, "Ячейка 6 пуста"},
        {"an operation the settings leave out", [&] { surface.pressKey(Control::OperationButton, indexOf(Operation::Multiply)); },
         "Действие «Умножение» выключено в настройках"},
        {"an offered operation's key merges", [&] {
             // Slot 0 is still picked from the second step, as the refused keys in between did not
             // drop it. Picking slot 1 completes the pair: 7 + 3 = 10 goes to slot 0 and slot 1 is
             // left empty for the next step.
             surface.pressKey(Control::SlotButton, 1);
             surface.pressKey(Control::OperationButton, indexOf(Operation::Add));
         }, "(nothing)"},
        {"the merged-away slot", [&] { surface.pressKey(Control::SlotButton, 1); }, "Ячейка 2 пуста"},
        {"F1 reads the help out", [&] { surface.click(Control::Toolbar, indexOf(ToolbarButton::Help)); },
         "У Вас есть ответ и числа, из которых он получился. Используя математические действия составьте пример."},
        {"a number's key with the help in front", [&] { surface.pressKey(Control::SlotButton, 0); }, texts::kNoExampleShown},
    };
    for (const auto& s : steps) {
        s.act();
        EXPECT_EQ(saidNow(), s.said) << s.step;
    }
    // Three numbers less one merge; a refused key that merged something after all would leave
    // fewer.
    EXPECT_EQ(program.state.remaining, 2) << "the one offered merge was made";
}

// A key past an end of the count's bar says where the end is, and changes nothing.
TEST_F(HeardWords, TheCountPastItsEndsSaysWhereTheyAre)
{
    // The count's bar is on the settings panel, so the panel has to be opened before the bar can
    // be moved.
    ASSERT_TRUE(surface.click(Control::Toolbar, indexOf(ToolbarButton::Settings)));
    ASSERT_TRUE(surface.scrollTo(kMinNumberCount));
    saidNow();
    // Taken after the move to the minimum, which may itself change whether saving is offered. Only
    // the move past the end is being compared.
    const bool offered = program.saveOffered;
    // The surface accepts the move to 2 and returns true; it is the program that keeps the count
    // at 3 and says why.
    ASSERT_TRUE(surface.scrollTo(kMinNumberCount - 1));
    EXPECT_EQ(saidNow(), "Не меньше 3 чисел");
    EXPECT_EQ(program.settings.numberCount, kMinNumberCount);
    EXPECT_EQ(program.saveOffered, offered) << "nothing to save";
    ASSERT_TRUE(surface.scrollTo(kMaxNumberCount + 1));
    EXPECT_EQ(saidNow(), "Не больше 10 чисел");
    // The count was 3 before the bar was sent to 11, and it stays 3: a value past an end is
    // dropped, not pulled to the nearest end, 10.
    EXPECT_EQ(program.settings.numberCount, kMinNumberCount);
}

}  // namespace
}  // namespace zivoka
