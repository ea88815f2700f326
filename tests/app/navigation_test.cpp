// SPDX-License-Identifier: MIT
#include "app/event_router.h"
#include "app/navigation.h"

#include "support/program_fixture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace zivoka {
namespace {

using Navigation = test::ProgramFixture;

// Clicks toolbar and game buttons on an in-memory surface and checks which frame is visible, what
// becomes of the example in play and how the exit question is settled. viewOf turns three
// visibility flags into one word, "intro" when no frame shows, so a test compares a single string.
// A test that needs a board presses Start first, since the numbers and picks it looks at come from
// that deal.
std::string viewOf(const MemorySurface& s)
{
    const bool game = s.visible(Control::Frame1);
    const bool settings = s.visible(Control::Frame2);
    const bool help = s.visible(Control::Frame3);
    // The bools are promoted to int, so the sum counts visible frames. Without this check two open
    // frames would pass for the first one named below.
    if (game + settings + help > 1)
        return "several panels";
    return game ? "game" : settings ? "settings" : help ? "help" : "intro";
}

TEST_F(Navigation, TheToolbarSwitchesBetweenTheViews)
{
    EXPECT_EQ(viewOf(surface), "intro");
    // Each row starts from the view the row before it left, so the order matters: 0 and 5 are
    // pressed while help is open and expect help again.
    const struct {
        int button;
        const char* view;
    } presses[] = {{indexOf(ToolbarButton::Settings), "settings"}, {indexOf(ToolbarButton::Start), "game"},  {indexOf(ToolbarButton::Help), "help"},
                   {0, "help"},                  {5, "help"},            {indexOf(ToolbarButton::Settings), "settings"},
                   {indexOf(ToolbarButton::Help), "help"},         {indexOf(ToolbarButton::Start), "game"}};
    for (const auto& press : presses) {
        ASSERT_TRUE(surface.click(Control::Toolbar1, press.button));
        EXPECT_EQ(viewOf(surface), press.view) << "after button " << press.button;
    }
    EXPECT_TRUE(surface.messages().empty());
}

TEST_F(Navigation, ReturningFromHelpStartsANewExample)
{
    surface.click(Control::Toolbar1, indexOf(ToolbarButton::Start));
    surface.click(Control::Command2, 0);
    const ExampleChain before = program.chain;
    // A copy, so the deal behind the second Start cannot change what it is compared with.
    const auto valuesBefore = program.state.values;
    surface.click(Control::Toolbar1, indexOf(ToolbarButton::Help));
    surface.click(Control::Toolbar1, indexOf(ToolbarButton::Start));
    EXPECT_NE(program.state.values, valuesBefore);
    EXPECT_EQ(program.state.pickState, PickState::NothingPicked);
    EXPECT_EQ(surface.caption(Control::Command2, 0), ">");
}

TEST_F(Navigation, AnotherExampleButtonDropsTheOneInProgress)
{
    surface.click(Control::Toolbar1, indexOf(ToolbarButton::Start));
    surface.click(Control::Command2, 0);
    // Two picks this time, so the new deal has both to clear.
    surface.click(Control::Command2, 1);
    const auto valuesBefore = program.state.values;
    ASSERT_TRUE(surface.click(Control::Command4));
    EXPECT_NE(program.state.values, valuesBefore);
    EXPECT_EQ(program.state.pickState, PickState::NothingPicked);
}

TEST_F(Navigation, ExitAnsweredNoChangesNothing)
{
    surface.click(Control::Toolbar1, indexOf(ToolbarButton::Start));
    surface.click(Control::Command2, 2);
    const auto values = program.state.values;
    // The answer is queued before the click because the question is asked and answered while the
    // click is handled.
    surface.scriptAnswers({kAnswerNo});
    surface.click(Control::Toolbar1, indexOf(ToolbarButton::Exit));
    ASSERT_EQ(surface.messages().size(), 1u);
    EXPECT_EQ(surface.messages()[0].text, "Вы уверены?");
    EXPECT_EQ(surface.messages()[0].title, "Выход");
    EXPECT_EQ(surface.messages()[0].style, kStyleQuestionYesNo);
    EXPECT_FALSE(surface.ended());
    EXPECT_EQ(viewOf(surface), "game");
    EXPECT_EQ(program.state.values, values);
    EXPECT_EQ(surface.caption(Control::Command2, 2), "A");
}

TEST_F(Navigation, ExitAnsweredYesEndsWithoutSaving)
{
    test::writeBytes(settingsFile(), test::recordBytes(385, {{0, 6}, {128, 1}, {256, 0}, {384, 1}}));
    const auto bytes = test::readBytes(settingsFile());
    surface.click(Control::Toolbar1, indexOf(ToolbarButton::Settings));
    // A count of 9 differs from the 6 written at offset 0, so a save on the way out would show in
    // the bytes.
    surface.scrollTo(9);
    surface.click(Control::Option1, 0);
    surface.scriptAnswers({kAnswerYes});
    surface.click(Control::Toolbar1, indexOf(ToolbarButton::Exit));
    EXPECT_TRUE(surface.ended());
    EXPECT_EQ(test::readBytes(settingsFile()), bytes);
}

}  // namespace
}  // namespace zivoka
