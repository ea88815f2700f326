// SPDX-License-Identifier: MIT
// Merging two numbers and the verdict on the last one.
#include "engine/apply_operation.h"

#include "core/texts.h"
#include "engine/operation_previews.h"
#include "support/board_fixture.h"

#include <gtest/gtest.h>

namespace zivoka {
namespace {

using Applying = test::BoardFixture;

// Merges one pair per case on a board of four. The lower slot gets the result whatever the order
// of the picks, while the order of the operands follows the picks.
TEST_F(Applying, TheResultLandsInTheLowerSlotAndTheOtherDisappears)
{
    // On the board 7, 2, 8, 3 the first pick is the left operand: slots 1 and 3 give 2 − 3 = −1,
    // and slots 2 and 0 give 8 ÷ 7, which is not whole. "X" marks that refused case.
    const struct {
        int slotA;
        int slotB;
        Operation operation;
        const char* result;
    } cases[] = {{3, 1, Operation::Add, "5"}, {1, 3, Operation::Subtract, "-1"}, {0, 2, Operation::Multiply, "56"}, {2, 0, Operation::Divide, "X"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slotA << "," << c.slotB);
        // One merge of four numbers leaves three, so no verdict is due and the answer 0 plays no
        // part.
        lay({7, 2, 8, 3}, 0);
        pick(c.slotA);
        pick(c.slotB);
        if (std::string(c.result) == "X") {
            EXPECT_FALSE(apply(c.operation)) << "an operation that is not offered cannot be clicked";
            // Calls the engine directly, past the button that refused the click, to show that the
            // engine checks the offer itself.
            applyOperation(program, indexOf(c.operation));
            EXPECT_EQ(program.state.remaining, 4) << "nor applied behind the buttons' back";
            continue;
        }
        ASSERT_TRUE(apply(c.operation));
        // Picking slots 3 and 1 puts 3 + 2 = 5 in slot 1 and hides slot 3.
        const int lower = std::min(c.slotA, c.slotB);
        const int upper = std::max(c.slotA, c.slotB);
        EXPECT_EQ(surface.caption(Control::NumberLabel, lower), c.result);
        EXPECT_EQ(numberText(program.state.values[static_cast<std::size_t>(lower)]), c.result);
        EXPECT_EQ(program.state.slotA, lower);
        EXPECT_FALSE(surface.visible(Control::SlotButton, upper));
        EXPECT_FALSE(surface.visible(Control::NumberLabel, upper));
        EXPECT_TRUE(surface.visible(Control::SlotButton, lower));
        // Four marks are expected although three slots are visible, because the mark of a hidden
        // slot is reset as well.
        EXPECT_EQ(marks(), ">>>>") << "hidden slots are marked free too";
        EXPECT_EQ(enabledOperations(), test::noOperationEnabled());
        EXPECT_EQ(previews(), test::noPreviews());
        EXPECT_EQ(program.state.pickState, PickState::NothingPicked);
        EXPECT_EQ(program.state.remaining, 3);
        EXPECT_TRUE(surface.messages().empty());
    }
}

TEST_F(Applying, AMergedNumberCanBePickedAgain)
{
    lay({7, 2, 8, 3}, 0);
    pick(3);
    pick(1);
    apply(Operation::Multiply);  // 3 × 2 = 6 in slot 1
    ASSERT_TRUE(pick(1));
    ASSERT_TRUE(pick(2));
    EXPECT_EQ(program.state.operandA, 6);
    // The second operand is 8: 6 + 8 = 14, 6 − 8 = −2 and 6 × 8 = 48. The quotient 6 ÷ 8 and the
    // eighth root of 6 are not whole, and 6 to the 8th is 1679616, far too large.
    EXPECT_EQ(previews(), "14|-2|48|X|X|X");
}

TEST_F(Applying, ThreeNumbersAreJudgedAfterTheSecondOperation)
{
    // Both cases use the numbers 2, 3, 4 and the answer 20, so the operations chosen are all that
    // separates victory from error.
    const struct {
        Operation first;
        Operation second;
        const char* title;
        const char* text;
        int style;
    } cases[] = {
        {Operation::Add, Operation::Multiply, texts::kVictoryTitle, texts::kVictory, kStyleExclamation},  // (2 + 3) × 4 = 20
        {Operation::Multiply, Operation::Add, texts::kErrorTitle, texts::kError, kStyleCritical},        // 2 × 3 + 4 = 10
    };
    for (const auto& c : cases) {
        lay({2, 3, 4}, 20);
        // Drops the verdict of the previous case, which would otherwise break the check that the
        // first merge stays silent.
        surface.clearMessages();
        pick(0);
        pick(1);
        ASSERT_TRUE(apply(c.first));
        EXPECT_TRUE(surface.messages().empty());
        // Slot 0 is picked again because it holds the result of the first merge; slot 1 is now
        // hidden.
        pick(0);
        pick(2);
        ASSERT_TRUE(apply(c.second));
        // Must stay an ASSERT, since the next lines index the first message.
        ASSERT_EQ(surface.messages().size(), 1u);
        EXPECT_EQ(surface.messages()[0].title, c.title);
        EXPECT_EQ(surface.messages()[0].text, c.text);
        EXPECT_EQ(surface.messages()[0].style, c.style);

        // A fresh example follows inside the same click.
        EXPECT_EQ(program.state.remaining, 3);
        // The new example has to clear the picks and show the slots that the two merges hid.
        EXPECT_EQ(program.state.pickState, PickState::NothingPicked);
        EXPECT_EQ(marks(), ">>>");
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_TRUE(surface.visible(Control::SlotButton, slot));
        EXPECT_EQ(surface.caption(Control::Answer, 0), numberText(program.state.answer));
    }
}

TEST_F(Applying, TenNumbersNeedExactlyNineOperations)
{
    lay({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 55);
    // Slot 0 gathers the running sum: 1 + 2 = 3, then 3 + 3 = 6, up to 45 + 10 = 55 on the ninth
    // merge. The check at the top of the loop last runs after eight merges, just before the
    // deciding one.
    for (int slot = 1; slot < 10; ++slot) {
        EXPECT_TRUE(surface.messages().empty()) << "no verdict before the ninth operation";
        pick(0);
        pick(slot);
        ASSERT_TRUE(apply(Operation::Add));
    }
    ASSERT_EQ(surface.messages().size(), 1u);
    EXPECT_EQ(surface.messages()[0].title, texts::kVictoryTitle);
    // Ten again rather than one: the next example has been dealt by the time apply() returns.
    EXPECT_EQ(program.state.remaining, 10);
}

}  // namespace
}  // namespace zivoka
