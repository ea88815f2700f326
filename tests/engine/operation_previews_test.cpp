// SPDX-License-Identifier: MIT
// What each operation would give, and which are offered.
#include "engine/operation_previews.h"

#include "support/board_fixture.h"

#include <gtest/gtest.h>

namespace zivoka {
namespace {

// Two numbers are picked on a laid board, and the six captions are compared with a table that
// covers roots, powers, limits and flags. The same picks must enable exactly those operation
// buttons whose caption is not X. A last test calls previewOperations directly, without a board,
// for a product far outside 16 bits.
struct PreviewCase {
    std::int16_t a;
    std::int16_t b;
    std::uint8_t mulDiv;
    std::uint8_t rootPow;
    const char* previews;  // the six captions, "|" between them
};

void PrintTo(const PreviewCase& c, std::ostream* out)
{
    *out << "a=" << c.a << " b=" << c.b << " flags " << int(c.mulDiv) << "/" << int(c.rootPow);
}

class PreviewTable : public test::BoardFixture, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(PreviewTable, ShowEachResultOrXAndEnableExactlyTheOfferedOperations)
{
    const PreviewCase& c = GetParam();
    // The third number only fills the board and is not picked.
    lay({float(c.a), float(c.b), 0}, 0, c.mulDiv, c.rootPow);
    ASSERT_TRUE(pick(0));
    ASSERT_TRUE(pick(1));

    EXPECT_EQ(previews(), c.previews);
    // A caption of 0 is a real result and keeps its button enabled: 0 / 7 is offered, 7 / 2 is
    // not.
    for (int k = 0; k < kOperationCount; ++k)
        EXPECT_EQ(surface.enabled(Control::OperationButton, k), surface.caption(Control::Preview, k) != "X") << k;
}

// Captions run in the order sum, difference, product, quotient, power, root. For 16 and 4 that is
// 20, 12, 64, 4, X because 65536 is too large, and 2 as the fourth root. Limits hold on one side
// only: 200 × -100 = -20000 is offered though 5000 × 5000 is not, and 10000 - (-5000) = 15000 is
// offered though -5000 - 5001 is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreviewTable,
    ::testing::Values(
        PreviewCase{7, 2, 1, 1, "9|5|14|X|49|X"},
        PreviewCase{8, 3, 1, 1, "11|5|24|X|512|2"},  // the cube root of 8
        PreviewCase{-1, -3, 1, 1, "-4|2|3|X|-1|X"},
        PreviewCase{-1, 0, 1, 1, "-1|-1|0|X|1|X"},
        PreviewCase{1, -7, 1, 1, "-6|8|-7|X|1|X"},
        PreviewCase{0, 7, 1, 1, "7|-7|0|0|0|0"},
        PreviewCase{0, -5, 1, 1, "-5|5|0|0|X|X"},
        PreviewCase{2, 7, 1, 1, "9|-5|14|X|X|X"},
        PreviewCase{2, 0, 1, 1, "2|2|0|X|X|X"},
        PreviewCase{9, 0, 1, 1, "9|9|0|X|X|X"},
        PreviewCase{-8, 3, 1, 1, "-5|-11|-24|X|-512|X"},
        PreviewCase{16, 4, 1, 1, "20|12|64|4|X|2"},
        PreviewCase{10, 4, 1, 1, "14|6|40|X|10000|X"},
        PreviewCase{10, 5, 1, 1, "15|5|50|2|X|X"},
        // One-sided limits: the sum above, the difference below, the product above.
        PreviewCase{5000, 5000, 1, 1, "10000|0|X|1|X|X"},
        PreviewCase{5000, 5001, 1, 1, "X|-1|X|X|X|X"},
        PreviewCase{-5000, 5000, 1, 1, "0|-10000|X|-1|X|X"},
        PreviewCase{-5000, 5001, 1, 1, "1|X|X|X|X|X"},
        PreviewCase{10000, -5000, 1, 1, "5000|15000|X|-2|X|X"},
        PreviewCase{200, -100, 1, 1, "100|300|-20000|-2|X|X"},
        PreviewCase{-10000, -10000, 1, 1, "-20000|0|X|1|X|X"},
        // Only a flag of exactly 1 offers its operations.
        PreviewCase{7, 2, 0, 0, "9|5|X|X|X|X"},
        PreviewCase{8, 2, 2, 2, "10|6|X|X|X|X"},
        // Results that leave 16 bits are never offered.
        PreviewCase{-20000, 2, 1, 1, "-19998|X|X|-10000|X|X"},
        PreviewCase{20000, -20000, 1, 1, "0|X|X|-1|X|X"},
        PreviewCase{-30000, -30000, 1, 1, "X|0|X|1|X|X"},
        PreviewCase{-32768, -1, 1, 1, "X|X|X|X|X|X"},
        PreviewCase{-32768, 1, 1, 1, "-32767|X|-32768|-32768|X|X"},
        PreviewCase{-32768, 2, 1, 1, "-32766|X|X|-16384|X|X"},
        PreviewCase{200, -100, 0, 0, "100|300|X|X|X|X"}));

TEST(PreviewRules, ProductsThatLeaveSixteenBitsAreRefusedEvenWhenNegative)
{
    // 200 × −100 × 200 would wrap in 16 bits.
    const Previews p = previewOperations(-20000, 200, Settings{5, 1, 0, 1});
    // The product is -4,000,000, which passes a check for an upper limit alone. Cut to 16 bits it
    // would become -2304 and look like an ordinary result.
    EXPECT_FALSE(previewOf(p, Operation::Multiply).offered);
    // The refusal must not spread to the rest of the pair: -20000 / 200 is a whole -100.
    EXPECT_TRUE(previewOf(p, Operation::Divide).offered);
    EXPECT_EQ(previewOf(p, Operation::Divide).result, -100.0);
}

}  // namespace
}  // namespace zivoka
