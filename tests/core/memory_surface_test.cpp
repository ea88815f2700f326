// SPDX-License-Identifier: MIT
// The in-memory surface shows the view it is given, sends nothing for it, and
// clicks only what a player could reach in it.
#include "core/memory_surface.h"
#include "support/recording_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zivoka {
namespace {

using test::intentLines;
using test::RecordingIntents;

// Hands views straight to the in-memory surface, with no game behind it, and checks what it then
// shows and which intents it sends. A test edits its View, passes it on with apply(), acts as the
// player, and compares the recorded intents with the expected lines. Since no program answers an
// intent, the test itself has to change the view and apply it again where a real game would. SetUp
// connects the recorder before any of this, so that nothing sent is missed.
class MemorySurfaceTest : public ::testing::Test {
protected:
    void SetUp() override { surface.setIntentHandler(&intents); }
    MemorySurface surface;
    RecordingIntents intents;
    View view;
};

TEST_F(MemorySurfaceTest, AViewIsShownAsGivenAndSendsNothing)
{
    view.at(Control::CountScroll).value = 7;
    view.at(Control::GroupBox, 1).value = 1;
    view.at(Control::SlotButton, 9).caption = "B";
    view.at(Control::Save).enabled = false;
    surface.apply(view);
    EXPECT_EQ(surface.value(Control::CountScroll), 7);
    EXPECT_EQ(surface.value(Control::GroupBox, 1), 1);
    EXPECT_EQ(surface.caption(Control::SlotButton, 9), "B");
    EXPECT_FALSE(surface.enabled(Control::Save));
    // Values set from a view must not come back as intents, as if the player had moved the bar or
    // ticked the box.
    EXPECT_TRUE(intents.intents.empty());
}

TEST_F(MemorySurfaceTest, ClicksReachOnlyShownAndEnabledControlsOfAShownPanel)
{
    // Only what should be out of reach is changed; slot 3 can be clicked in a View as it is first
    // made.
    view.at(Control::OperationButton, 1).enabled = false;
    view.at(Control::SlotButton, 4).visible = false;
    surface.apply(view);
    EXPECT_FALSE(surface.click(Control::OperationButton, 1));
    EXPECT_FALSE(surface.click(Control::SlotButton, 4));
    EXPECT_TRUE(surface.click(Control::SlotButton, 3));

    // Slot 3 itself is still marked visible; hiding its panel is enough to refuse the click. The
    // toolbar does not depend on that panel and still answers.
    view.at(Control::GamePanel).visible = false;
    surface.apply(view);
    EXPECT_FALSE(surface.click(Control::SlotButton, 3));
    EXPECT_TRUE(surface.click(Control::Toolbar, 2));
    EXPECT_FALSE(surface.give(Command::Undo)) << "the game panel's commands wait for the panel";
    EXPECT_TRUE(surface.give(Command::Statistics));

    // Refused clicks and commands leave nothing in the list, so only the three accepted ones are
    // there.
    EXPECT_EQ(intentLines(intents.intents), (std::vector<std::string>{"SlotButton 3", "Toolbar 2", "command Statistics"}));
}

TEST_F(MemorySurfaceTest, ACheckBoxSendsItsNewValueAndAnOptionOnlyWhenNewlyChosen)
{
    view.at(Control::RangeOption, 0).value = 1;
    surface.apply(view);
    ASSERT_TRUE(surface.click(Control::GroupBox, 0));
    // Plays the game's part by showing the box ticked. The next click therefore sends 0, the
    // opposite of the value on show.
    view.at(Control::GroupBox, 0).value = 1;
    surface.apply(view);
    ASSERT_TRUE(surface.click(Control::GroupBox, 0));
    // The click is accepted, yet it sends nothing because option 0 is already chosen: the list
    // below has no line for it.
    ASSERT_TRUE(surface.click(Control::RangeOption, 0));
    ASSERT_TRUE(surface.click(Control::RangeOption, 2));
    ASSERT_TRUE(surface.scrollTo(9));
    EXPECT_EQ(intentLines(intents.intents),
              (std::vector<std::string>{"GroupBox 0 = 1", "GroupBox 0 = 0", "RangeOption 2 = 1", "CountScroll 0 = 9"}));
}

TEST_F(MemorySurfaceTest, QuestionsAreRecordedAndAnsweredOnceFromTheScript)
{
    // One scripted answer for two message boxes: the first takes the Yes, and the second falls
    // back on the default No.
    surface.scriptAnswers({kAnswerYes});
    surface.setDefaultAnswer(kAnswerNo);
    view.prompt = Prompt{1, PromptKind::Message, "Вы уверены?", "Выход", kStyleQuestionYesNo};
    surface.apply(view);
    surface.apply(view);  // the same question, still open: not asked again
    // A new number makes this a new question, which is asked even though the one before it was in
    // the same place in the view.
    view.prompt = Prompt{2, PromptKind::Message, "a", "b", kStyleQuestionYesNo};
    surface.apply(view);
    // Text answers are scripted apart from button answers, and text questions are recorded in
    // questions(), not messages().
    surface.scriptTextAnswers({std::string("Z5A1")});
    view.prompt = Prompt{3, PromptKind::Text, "Код примера:", "Открыть пример", 0};
    surface.apply(view);
    ASSERT_EQ(surface.messages().size(), 2u);
    EXPECT_EQ(surface.messages()[0].text, "Вы уверены?");
    EXPECT_EQ(surface.messages()[0].title, "Выход");
    EXPECT_EQ(surface.questions(), (std::vector<std::string>{"Код примера:"}));
    // Four views with a prompt were applied but three answers sent: the repeated number 1 got no
    // second one.
    ASSERT_EQ(intents.intents.size(), 3u);
    EXPECT_EQ(std::get<AnswerPrompt>(intents.intents[0]).answer.button, kAnswerYes);
    EXPECT_EQ(std::get<AnswerPrompt>(intents.intents[1]).answer.button, kAnswerNo);
    // The answer carries the number of its prompt, which ties it to the question it belongs to.
    EXPECT_EQ(std::get<AnswerPrompt>(intents.intents[2]).prompt, 3u);
    EXPECT_EQ(std::get<AnswerPrompt>(intents.intents[2]).answer.text, "Z5A1");
}

TEST_F(MemorySurfaceTest, TheClipboardTakesEachNewWriteOnce)
{
    surface.setClipboardText("the player's own");
    surface.apply(view);
    EXPECT_EQ(surface.clipboardText(), "the player's own") << "no write yet";
    // The number marks a write and the text is what to write. The first view had no write, so the
    // clipboard was left alone.
    view.clipboard = {1, "Зивока, пример"};
    surface.apply(view);
    EXPECT_EQ(surface.clipboardText(), "Зивока, пример");
    surface.setClipboardText("copied elsewhere");
    // The view still holds write number 1, already done. Doing it again on each apply() would wipe
    // out what the player copied in the meantime.
    surface.apply(view);
    EXPECT_EQ(surface.clipboardText(), "copied elsewhere");
}

}  // namespace
}  // namespace zivoka
