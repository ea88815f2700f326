// SPDX-License-Identifier: MIT
// Undo and redo: after each undo the surface is exactly what it was before
// the two picks of the merge taken back, down to the first board.
#include "engine/move_history.h"

#include "support/board_fixture.h"

#include <gtest/gtest.h>

namespace zivoka {
namespace {

// Merges are played as clicks on a laid board, with a snapshot of the surface and state before
// each one, and undo and redo are then checked against those snapshots. The parameterised test
// walks a whole sequence back to the first board and forward again. The others cover what cuts the
// history short: picks in progress, a new merge, a verdict and a new example.
struct MoveSequence {
    const char* name;
    std::vector<std::array<int, 3>> merges;  // slot A, slot B, operation
};

void PrintTo(const MoveSequence& c, std::ostream* out)
{
    *out << c.name;
}

class UndoRedo : public test::BoardFixture, public ::testing::WithParamInterface<MoveSequence> {
protected:
    void merge(const std::array<int, 3>& m)
    {
        // The order matters: the first slot picked becomes A, the second B. A failed ASSERT leaves
        // only this helper, and the calling test goes on.
        ASSERT_TRUE(pick(m[0]));
        ASSERT_TRUE(pick(m[1]));
        ASSERT_TRUE(apply(m[2]));
    }
};

// Board 7, 2, 8, 3, 5 with every operation; the answer is out of reach, so no verdict ends the example.
TEST_P(UndoRedo, EachUndoGivesBackTheSurfaceAsItWasBeforeThePicks)
{
    lay({7, 2, 8, 3, 5}, 9999);
    std::vector<std::vector<std::string>> before;
    std::vector<GameState> states;
    for (const auto& m : GetParam().merges) {
        // Taken before the picks, so before[n] is the surface that undoing merge n must restore.
        before.push_back(surface.controlLines());
        states.push_back(program.state);
        merge(m);
    }
    const std::vector<std::string> end = surface.controlLines();
    // The index is tested and then lowered, so three merges are visited as 2, 1, 0 and the
    // unsigned value never wraps inside the loop.
    for (std::size_t n = before.size(); n-- > 0;) {
        ASSERT_TRUE(undo()) << "undo " << n;
        EXPECT_EQ(surface.controlLines(), before[n]) << "after undoing merge " << n;
        EXPECT_EQ(program.state.values, states[n].values);
        EXPECT_EQ(program.state.remaining, states[n].remaining);
        EXPECT_EQ(program.state.pickState, PickState::NothingPicked);
    }
    EXPECT_FALSE(undo()) << "nothing before the first board";
    for (std::size_t n = 0; n < before.size(); ++n)
        ASSERT_TRUE(redo()) << "redo " << n;
    EXPECT_EQ(surface.controlLines(), end) << "redone to the end";
    EXPECT_FALSE(redo());
    EXPECT_TRUE(surface.messages().empty());
}

// A result lands in the lower of its two slots, whichever was picked first. In the last sequence 5
// + 7 = 12 goes to slot 0 and 3 × 8 = 24 to slot 2, and the final merge gives 12 - 24 = -12.
INSTANTIATE_TEST_SUITE_P(
    Sequences, UndoRedo,
    ::testing::Values(MoveSequence{"one_merge", {{{0, 1, 0}}}},
                      MoveSequence{"upper_slot_first", {{{3, 1, 2}}}},
                      MoveSequence{"a_merged_number_again", {{{0, 1, 0}, {0, 2, 1}}}},
                      MoveSequence{"three_merges_across_the_board", {{{4, 0, 0}, {3, 2, 2}, {0, 2, 1}}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(UndoRedo, UndoDuringPicksCancelsThemAndKeepsTheMerges)
{
    lay({7, 2, 8, 3, 5}, 9999);
    merge({0, 1, 0});
    const auto merged = surface.controlLines();
    ASSERT_TRUE(pick(2));
    ASSERT_TRUE(pick(3));
    ASSERT_TRUE(undo());
    EXPECT_EQ(surface.controlLines(), merged);
    // The undo was spent on the picks, so the one merge can still be taken back.
    EXPECT_EQ(program.progress.undo.size(), 1u);
}

TEST_F(UndoRedo, ANewMergeForgetsWhatCouldBeRedone)
{
    lay({7, 2, 8, 3, 5}, 9999);
    merge({0, 1, 0});
    ASSERT_TRUE(undo());
    merge({2, 3, 0});
    EXPECT_FALSE(redo());
}

TEST_F(UndoRedo, AVerdictAndANewExampleLeaveNothingToTakeBack)
{
    lay({2, 3}, 5);
    pick(0);
    pick(1);
    ASSERT_TRUE(apply(0));  // 2 + 3 = 5: the verdict, then a new example
    ASSERT_EQ(surface.messages().size(), 1u);
    EXPECT_FALSE(undo());
    EXPECT_FALSE(redo());
    lay({7, 2, 8, 3, 5}, 9999);
    merge({0, 1, 0});
    // Here the example is replaced with a merge still on record, without a verdict.
    newExample(program);
    redraw();
    EXPECT_FALSE(undo());
}

TEST(UndoRedoBeforeAnExample, DoesNothing)
{
    // No example has been dealt, so both calls must refuse without relying on a board.
    Program program{std::make_unique<FreshRandomSource>()};
    EXPECT_FALSE(undoMove(program));
    EXPECT_FALSE(redoMove(program));
}

}  // namespace
}  // namespace zivoka
