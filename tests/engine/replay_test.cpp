// SPDX-License-Identifier: MIT
// Every generated example, played back the way it was built, is a victory.
#include "core/texts.h"
#include "support/board_fixture.h"
#include "support/printers.h"
#include "support/replay.h"

#include <gtest/gtest.h>

namespace zivoka {
namespace {

// Generates examples under each combination of settings and plays every one to its end through the
// fixture's clicks, then reads the verdict from the single message on the surface. In one round of
// five the last operation is deliberately a wrong one, so the error verdict is tested along with
// victory.
class Replay : public test::BoardFixture {
protected:
    // The replay helper works only through these two callbacks, so its moves go the same way as
    // the other tests' clicks.
    test::ReplayClicks clicks{[this](int slot) { return pick(slot); }, [this](int k) { return apply(k); }};
};

TEST_F(Replay, EveryGeneratedExampleIsWonByItsOwnChain)
{
    int wrongTried = 0;
    for (std::uint8_t count = 3; count <= 10; ++count)
        for (std::uint8_t mulDiv = 0; mulDiv <= 1; ++mulDiv)
            for (std::uint8_t rootPow = 0; rootPow <= 1; ++rootPow)
                for (std::uint8_t range = 0; range <= 2; ++range) {
                    program.settings = {count, mulDiv, rootPow, range};
                    for (int example = 0; example < 25; ++example) {
                        newExample(program);
                        redraw();
                        // Leaves the verdict as the only message to count below.
                        surface.clearMessages();
                        // Examples 4, 9, 14, 19 and 24 of each 25 end wrongly.
                        const bool wrong = example % 5 == 4;
                        const test::ReplayResult replay =
                            replayExample(program, clicks, wrong ? test::LastStep::Wrong : test::LastStep::Right);
                        // Some examples offer no wrong last operation, so there is no verdict to
                        // check.
                        if (replay.outcome == test::ReplayOutcome::NoWrongOperation)
                            continue;
                        ASSERT_EQ(replay.outcome, test::ReplayOutcome::Played)
                            << replay.problem << ", settings " << testing::PrintToString(program.settings) << ", seed "
                            << seed;
                        ASSERT_EQ(surface.messages().size(), 1u);
                        EXPECT_EQ(surface.messages().back().title, wrong ? texts::kErrorTitle : texts::kVictoryTitle);
                        wrongTried += wrong;
                    }
                }
    // 96 settings with 5 wrong endings each give at most 480; the floor keeps the skips above from
    // quietly emptying this half of the test.
    EXPECT_GT(wrongTried, 100) << "wrong last operations were tried";
}

}  // namespace
}  // namespace zivoka
