// SPDX-License-Identifier: MIT
// Picking A and B, moving B and cancelling.
#include "engine/number_picking.h"

#include "engine/board.h"
#include "support/board_fixture.h"

#include <gtest/gtest.h>

namespace zivoka {
namespace {

// Clicks are played on a board of four numbers, and then the slot marks, the pick state, the
// enabled operations and the previews are compared together, since one click can change all of
// them. The first click sets A, the second B, and later ones move B or cancel both. Two plain
// tests follow the operands behind the picks, down to how a slot's float becomes a 16-bit operand.
struct PickCase {
    const char* name;
    std::vector<int> clicks;
    // One character for each slot: A or B where picked, > where not.
    const char* marks;
    PickState pickState;
    std::string enabled;   // the operation buttons, a digit each
    std::string previews;
};

void PrintTo(const PickCase& c, std::ostream* out)
{
    *out << c.name;
}

class Picking : public test::BoardFixture, public ::testing::WithParamInterface<PickCase> {};

// Board 7, 2, 8, 3 with every operation allowed.
TEST_P(Picking, MarksPicksMovesAndCancels)
{
    const PickCase& c = GetParam();
    lay({7, 2, 8, 3}, 0);
    // Every click must be accepted, even one that cancels or changes nothing.
    for (int slot : c.clicks)
        ASSERT_TRUE(pick(slot));
    EXPECT_EQ(marks(), c.marks);
    EXPECT_EQ(program.state.pickState, c.pickState);
    EXPECT_EQ(enabledOperations(), c.enabled);
    EXPECT_EQ(previews(), c.previews);
}

// A second click on A does nothing while A stands alone, but cancels once B is picked too. The
// clicks 0, 3, 3, 3 pick A and B, cancel both, then make slot 3 the new A. For 7 and 2 the digits
// 111010 leave out division and root, as neither comes out whole.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Picking,
    ::testing::Values(
        PickCase{"first_pick_previews_nothing", {2}, ">>A>", PickState::APicked, test::noOperationEnabled(), test::noPreviews()},
        PickCase{"clicking_A_again_changes_nothing", {2, 2}, ">>A>", PickState::APicked, test::noOperationEnabled(), test::noPreviews()},
        PickCase{"second_pick_previews_all_six", {0, 1}, "AB>>", PickState::BothPicked, "111010", "9|5|14|X|49|X"},
        PickCase{"B_moves_to_a_third_number", {0, 1, 2}, "A>B>", PickState::BothPicked, "111000", "15|-1|56|X|X|X"},
        PickCase{"B_below_A_keeps_the_order_of_picking", {1, 0}, "BA>>", PickState::BothPicked, "111000", "9|-5|14|X|X|X"},
        PickCase{"clicking_A_cancels_both", {0, 1, 0}, ">>>>", PickState::NothingPicked, test::noOperationEnabled(), test::noPreviews()},
        PickCase{"clicking_B_cancels_both", {0, 1, 1}, ">>>>", PickState::NothingPicked, test::noOperationEnabled(), test::noPreviews()},
        PickCase{"after_a_cancel_the_next_click_is_A", {0, 3, 3, 3}, ">>>A", PickState::APicked, test::noOperationEnabled(), test::noPreviews()},
        PickCase{"moved_B_can_cancel", {0, 1, 3, 3}, ">>>>", PickState::NothingPicked, test::noOperationEnabled(), test::noPreviews()}),
    [](const auto& param) { return std::string(param.param.name); });

using PickingOperands = test::BoardFixture;

TEST_F(PickingOperands, AreTakenFromTheSlotsValues)
{
    lay({7, 2, 8, 3}, 0);
    pick(2);
    pick(3);
    EXPECT_EQ(program.state.operandA, 8);
    EXPECT_EQ(program.state.slotA, 2);
    EXPECT_EQ(program.state.operandB, 3);
    EXPECT_EQ(program.state.slotB, 3);
    // A third number replaces B and leaves A alone.
    pick(0);
    EXPECT_EQ(program.state.operandB, 7);
    EXPECT_EQ(program.state.slotB, 0);
}

TEST(OperandOf, RoundsToNearestWithTiesToEven)
{
    GameState state;
    const struct {
        float value;
        std::int16_t operand;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-0.4f, 0}, {32767.0f, 32767}, {-32768.0f, -32768},
                 {40000.0f, 32767}, {-40000.0f, -32768}};
    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Values beyond 16 bits stop at
    // the nearest limit, 40000 at 32767, instead of wrapping.
    for (const auto& c : cases) {
        state.values[0] = c.value;
        EXPECT_EQ(operandOf(state, 0), c.operand) << c.value;
    }
}

}  // namespace
}  // namespace zivoka
