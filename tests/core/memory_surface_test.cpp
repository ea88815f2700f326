// SPDX-License-Identifier: MIT
// The in-memory surface keeps what is set and clicks only what a player could reach.
#include "core/memory_surface.h"
#include "support/recording_events.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace zivoka {
namespace {

using test::RecordingEvents;

class MemorySurfaceTest : public ::testing::Test {
protected:
    void SetUp() override { surface.setEventHandler(&events); }
    MemorySurface surface;
    RecordingEvents events;
};

TEST_F(MemorySurfaceTest, OptionButtonsFormOneGroup)
{
    surface.setValue(Control::Option1, 0, 1);
    surface.setValue(Control::Option1, 2, 1);
    EXPECT_EQ(surface.value(Control::Option1, 0), 0);
    EXPECT_EQ(surface.value(Control::Option1, 2), 1);
}

TEST_F(MemorySurfaceTest, SettingAValueRaisesTheControlsEventOnlyWhenAsked)
{
    surface.setValue(Control::HScroll1, 0, 7);
    EXPECT_TRUE(events.events.empty());

    surface.setRaiseEventsOnSetValue(true);
    surface.setValue(Control::HScroll1, 0, 8);
    surface.setValue(Control::Check2, 1, 1);
    surface.setValue(Control::Option1, 2, 1);
    const std::vector<std::pair<Control, int>> expected{
        {Control::HScroll1, 0}, {Control::Check2, 1}, {Control::Option1, 2}};
    EXPECT_EQ(events.events, expected);
}

TEST_F(MemorySurfaceTest, ClicksReachOnlyShownAndEnabledControlsOfAShownPanel)
{
    surface.setVisible(Control::Frame1, 0, true);
    surface.setEnabled(Control::Command3, 1, false);
    surface.setVisible(Control::Command2, 4, false);
    EXPECT_FALSE(surface.click(Control::Command3, 1));
    EXPECT_FALSE(surface.click(Control::Command2, 4));
    EXPECT_TRUE(surface.click(Control::Command2, 3));

    surface.setVisible(Control::Frame1, 0, false);
    EXPECT_FALSE(surface.click(Control::Command2, 3));
    EXPECT_TRUE(surface.click(Control::Toolbar1, 2));

    const std::vector<std::pair<Control, int>> expected{{Control::Command2, 3}, {Control::Toolbar1, 2}};
    EXPECT_EQ(events.events, expected);
}

TEST_F(MemorySurfaceTest, AClickOnACheckBoxTogglesItBeforeItsEvent)
{
    surface.setVisible(Control::Frame2, 0, true);
    ASSERT_TRUE(surface.click(Control::Check2, 0));
    EXPECT_EQ(surface.value(Control::Check2, 0), 1);
    ASSERT_TRUE(surface.click(Control::Check2, 0));
    EXPECT_EQ(surface.value(Control::Check2, 0), 0);
}

TEST_F(MemorySurfaceTest, MessageBoxesAreRecordedAndAnsweredFromTheScript)
{
    surface.scriptAnswers({kAnswerYes, kAnswerNo});
    surface.setDefaultAnswer(kAnswerOk);
    EXPECT_EQ(surface.messageBox("Вы уверены?", "Выход", kStyleQuestionYesNo), kAnswerYes);
    EXPECT_EQ(surface.messageBox("a", "b", kStyleQuestionYesNo), kAnswerNo);
    EXPECT_EQ(surface.messageBox("c", "d", kStyleCritical), kAnswerOk);
    ASSERT_EQ(surface.messages().size(), 3u);
    EXPECT_EQ(surface.messages()[0].text, "Вы уверены?");
    EXPECT_EQ(surface.messages()[0].title, "Выход");
    EXPECT_EQ(surface.messages()[2].style, kStyleCritical);
}

}  // namespace
}  // namespace zivoka
