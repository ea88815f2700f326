// SPDX-License-Identifier: MIT
// The whole program as a player meets it, one scenario run on every surface:
// the toolbar and the panels, the settings panel, saving, the exit question
// and a game to its end.
#include "core/texts.h"
#include "players.h"
#include "settings/settings_file.h"
#include "support/printers.h"
#include "support/replay.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zivoka {
namespace {

// Fixture for the scenarios, built once per test for each player type. A scenario acts through the
// player's calls and reads the outcome from the player or straight from the program.
template <class Player>
class Scenario : public ::testing::Test {
protected:
    std::string view() const
    {
        const bool game = player.shown(Control::GamePanel);
        const bool settings = player.shown(Control::SettingsPanel);
        const bool help = player.shown(Control::HelpPanel);
        // The three flags add up as 0 or 1 each. Two panels at once get a name no scenario
        // expects, so such a state fails the comparison instead of passing as the first panel
        // found.
        if (game + settings + help > 1)
            return "several panels";
        return game ? "game" : settings ? "settings" : help ? "help" : "intro";
    }
    bool toolbar(ToolbarButton button) { return player.click(Control::Toolbar, indexOf(button)); }
    std::string caption(Control control, int index = 0) const { return player.surface.caption(control, index); }

    Player player;
    // Refers into player, so it has to stay declared after it.
    Program& program = player.program;
};

// Gives the typed tests readable names in place of type numbers.
class Names {
public:
    template <class T>
    static std::string GetName(int i)
    {
        // The position i is that of the type in Players, so the names must keep the order of that
        // list, and a further player needs a further name here.
        return std::array<const char*, 2>{"memory", "window"}[static_cast<std::size_t>(i)];
    }
};

using Players = ::testing::Types<test::MemoryPlayer, test::WindowPlayer>;
TYPED_TEST_SUITE(Scenario, Players, Names);

TYPED_TEST(Scenario, TheToolbarSwitchesBetweenTheViews)
{
    // The fixture is a template base, so its members are reached through this-> in the typed
    // tests.
    EXPECT_EQ(this->view(), "intro");
    // The presses start from the intro and go both ways between help and settings and between help
    // and the game.
    const struct {
        int button;
        const char* view;
    } presses[] = {{2, "settings"}, {1, "game"}, {3, "help"}, {2, "settings"}, {3, "help"}, {1, "game"}};
    for (const auto& press : presses) {
        ASSERT_TRUE(this->player.click(Control::Toolbar, press.button));
        EXPECT_EQ(this->view(), press.view) << "after button " << press.button;
    }
    EXPECT_EQ(this->player.lastMessage(), std::nullopt);
}

TYPED_TEST(Scenario, ToolbarIndexesBeyondItsButtonsDoNothing)
{
    // Help is opened first so that a stray switch to another panel, or back to the intro, would
    // show. The indexes then go straight to pressToolbarButton, as there is no button to click for
    // them.
    this->toolbar(ToolbarButton::Help);
    for (int index : {0, 5, -1})
        pressToolbarButton(this->program, index);
    EXPECT_EQ(this->view(), "help");
}

TYPED_TEST(Scenario, HelpInTheMiddleOfAnExampleThenStartGivesANewOne)
{
    this->toolbar(ToolbarButton::Start);
    this->player.click(Control::SlotButton, 1);
    // A copy, since the program's own values are replaced when the next example is dealt.
    const auto values = this->program.state.values;
    ASSERT_TRUE(this->toolbar(ToolbarButton::Help));
    EXPECT_EQ(this->view(), "help");
    ASSERT_TRUE(this->toolbar(ToolbarButton::Start));
    EXPECT_EQ(this->view(), "game");
    EXPECT_NE(this->program.state.values, values);
    EXPECT_EQ(this->program.state.pickState, PickState::NothingPicked);
    // The slot picked before the detour shows the caption of an unpicked one again.
    EXPECT_EQ(this->caption(Control::SlotButton, 1), ">");
}

TYPED_TEST(Scenario, AnotherExampleButtonDropsTheOneInProgress)
{
    // Two slots are picked and no operation chosen, so the button is pressed with a move half
    // made.
    this->toolbar(ToolbarButton::Start);
    this->player.click(Control::SlotButton, 0);
    this->player.click(Control::SlotButton, 1);
    const auto values = this->program.state.values;
    ASSERT_TRUE(this->player.click(Control::AnotherExample));
    EXPECT_NE(this->program.state.values, values);
    EXPECT_EQ(this->program.state.pickState, PickState::NothingPicked);
}

TYPED_TEST(Scenario, ExitAnsweredNoLeavesEverythingAsItWas)
{
    this->toolbar(ToolbarButton::Start);
    this->player.click(Control::SlotButton, 2);
    const auto values = this->program.state.values;
    const std::string answer = this->caption(Control::Answer);
    // The answer has to be ready before the press, because the question comes up while the press
    // is being handled.
    this->player.answerNext(kAnswerNo);
    ASSERT_TRUE(this->toolbar(ToolbarButton::Exit));
    const auto seen = this->player.lastMessage();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->text, texts::kExitQuestion);
    EXPECT_EQ(seen->title, texts::kExitTitle);
    // 32 is the question icon, as styleIconOf() numbers it for the window and the mask 0xF0 leaves
    // it for the memory surface.
    EXPECT_EQ(seen->icon, 32);
    EXPECT_FALSE(this->player.ended());
    EXPECT_EQ(this->view(), "game");
    EXPECT_EQ(this->program.state.values, values);
    // The slot picked before the question still carries its mark, so the move can go on.
    EXPECT_EQ(this->caption(Control::SlotButton, 2), "A");
    EXPECT_EQ(this->caption(Control::Answer), answer);
}

TYPED_TEST(Scenario, ExitAnsweredYesAfterAnUnsavedChangeLeavesTheFileAlone)
{
    // Written after the player has started, so the program has not loaded this record at its
    // start. The test needs just the bytes, to compare them before and after the exit.
    test::writeBytes(this->player.settingsFile(), test::recordBytes(400, {{0, 4}, {128, 0}, {256, 1}, {384, 0}}, 0x5A));
    const auto bytes = test::readBytes(this->player.settingsFile());
    this->toolbar(ToolbarButton::Settings);
    this->player.scrollTo(9);
    this->player.click(Control::RangeOption, 1);
    this->player.answerNext(kAnswerYes);
    ASSERT_TRUE(this->toolbar(ToolbarButton::Exit));
    EXPECT_TRUE(this->player.ended());
    EXPECT_EQ(test::readBytes(this->player.settingsFile()), bytes);
}

TYPED_TEST(Scenario, TheSettingsPanelOpensOnTheCurrentSettingsWithNothingToSave)
{
    // The fields are the count of numbers, multiplication and division, roots and powers, and the
    // range: {6, 1, 1, 2} is six numbers, both groups on and range 2.
    for (const Settings& current : {Settings{6, 1, 1, 2}, Settings{10, 0, 1, 0}, Settings{3, 1, 0, 1}}) {
        this->program.settings = current;
        // The second opening shows that the first one, by filling in the controls, changed neither
        // the settings nor the state of the Save button.
        for (int opening = 0; opening < 2; ++opening) {
            SCOPED_TRACE(testing::Message() << testing::PrintToString(current) << ", opening " << opening);
            ASSERT_TRUE(this->toolbar(ToolbarButton::Settings));
            EXPECT_EQ(this->view(), "settings");
            EXPECT_EQ(this->program.settings, current);
            EXPECT_EQ(this->player.surface.value(Control::CountScroll, 0), current.numberCount);
            EXPECT_EQ(this->player.surface.value(Control::GroupBox, 0), current.mulDivEnabled);
            EXPECT_EQ(this->player.surface.value(Control::GroupBox, 1), current.rootPowEnabled)
                << "setting the first box must not clear the second";
            // Exactly one range option may be on, so the others are checked for 0 too.
            for (int j = 0; j < kRangeCount; ++j)
                EXPECT_EQ(this->player.surface.value(Control::RangeOption, j), j == current.rangeIndex ? 1 : 0);
            EXPECT_EQ(this->caption(Control::CountLabel), texts::countText(current.numberCount));
            EXPECT_FALSE(this->player.enabled(Control::Save));
        }
    }
}

TYPED_TEST(Scenario, TheSavedSettingsAreWhatThePanelOpensOnAfterAStart)
{
    // The offsets 0, 128, 256 and 384 hold the four settings in the order of the struct, so this
    // record reads back as {6, 1, 1, 2}.
    test::writeBytes(this->player.settingsFile(), test::recordBytes(385, {{0, 6}, {128, 1}, {256, 1}, {384, 2}}));
    // The player already started once when it was built, before this file was written; a second
    // start is needed to read it.
    this->player.start();
    ASSERT_TRUE(this->toolbar(ToolbarButton::Settings));
    EXPECT_EQ(this->player.surface.value(Control::GroupBox, 1), 1);
    EXPECT_EQ(this->program.settings, (Settings{6, 1, 1, 2}));
}

TYPED_TEST(Scenario, EveryChangeTakesEffectAtOnceAndOffersSaving)
{
    // Each expected value differs from the default {5, 1, 0, 1} in a single field, so a change
    // that spills into another setting fails.
    const struct {
        const char* name;
        Control control;
        int index;  // for the scroll bar, the value scrolled to
        Settings expected;
    } changes[] = {
        {"scroll to 8", Control::CountScroll, 8, {8, 1, 0, 1}},
        {"multiplication off", Control::GroupBox, 0, {5, 0, 0, 1}},
        {"roots on", Control::GroupBox, 1, {5, 1, 1, 1}},
        {"range -100...100", Control::RangeOption, 2, {5, 1, 0, 2}},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        // Back to the defaults before the panel opens, so that the changes do not pile up from one
        // case to the next.
        this->program.settings = Settings{};
        this->toolbar(ToolbarButton::Settings);
        if (c.control == Control::CountScroll)
            ASSERT_TRUE(this->player.scrollTo(c.index));
        else
            ASSERT_TRUE(this->player.click(c.control, c.index));
        EXPECT_EQ(this->program.settings, c.expected);
        EXPECT_TRUE(this->player.enabled(Control::Save));
    }
    EXPECT_EQ(this->caption(Control::CountLabel), "Количество чисел (5):");
    // file_size() throws for a file that is not there, so this also shows that the start left an
    // empty one in place.
    EXPECT_EQ(std::filesystem::file_size(this->player.settingsFile()), 0u) << "nothing reaches the file before saving";
}

TYPED_TEST(Scenario, ScrollingShowsTheCountAndTheNextExampleUsesIt)
{
    this->toolbar(ToolbarButton::Settings);
    ASSERT_TRUE(this->player.scrollTo(8));
    EXPECT_EQ(this->caption(Control::CountLabel), "Количество чисел (8):");
    EXPECT_TRUE(this->player.enabled(Control::Save));
    ASSERT_TRUE(this->toolbar(ToolbarButton::Start));
    // With 8 numbers, slots 0 to 7 are shown and those from 8 on are hidden.
    for (int slot = 0; slot < kMaxNumberCount; ++slot)
        EXPECT_EQ(this->player.shown(Control::SlotButton, slot), slot < 8) << slot;
    EXPECT_EQ(this->program.state.remaining, 8);
    EXPECT_EQ(std::filesystem::file_size(this->player.settingsFile()), 0u);
}

TYPED_TEST(Scenario, WithBothGroupsOffOnlyAdditionsAndSubtractionsAreUsed)
{
    // Roots are switched on before the panel opens, so the three clicks on their box below go off,
    // on and off and end at 0.
    this->program.settings.rootPowEnabled = 1;
    this->toolbar(ToolbarButton::Settings);
    this->player.click(Control::GroupBox, 0);  // multiplication and division off
    this->player.click(Control::GroupBox, 1);  // roots off …
    this->player.click(Control::GroupBox, 1);  // … on …
    this->player.click(Control::GroupBox, 1);  // … and off again
    EXPECT_EQ(this->program.settings.mulDivEnabled, 0);
    EXPECT_EQ(this->program.settings.rootPowEnabled, 0);
    ASSERT_TRUE(this->toolbar(ToolbarButton::Start));
    // The operations from index 2 on belong to the groups just switched off; neither their buttons
    // nor their previews may be left on the panel.
    for (int k = 2; k < kOperationCount; ++k) {
        EXPECT_FALSE(this->player.shown(Control::OperationButton, k)) << k;
        EXPECT_FALSE(this->player.shown(Control::Preview, k)) << k;
    }
    // The examples are random, and a single one might do without the other operations by chance,
    // so thirty are looked through.
    for (int example = 0; example < 30; ++example) {
        // A step may carry no operation; it is let through, and dereferencing it is avoided by the
        // order of the test.
        for (const ChainStep& step : this->program.chain)
            ASSERT_TRUE(!step.operation || infoOf(*step.operation).group == OperationGroup::Always);
        ASSERT_TRUE(this->player.click(Control::AnotherExample));
    }
}

TYPED_TEST(Scenario, SavingWritesWhatTheNextStartReads)
{
    this->toolbar(ToolbarButton::Settings);
    // From the defaults {5, 1, 0, 1} these four changes lead to {7, 0, 1, 2}. Every field moves,
    // so one that is not written or not read back shows up as its default.
    this->player.scrollTo(7);
    this->player.click(Control::GroupBox, 0);
    this->player.click(Control::GroupBox, 1);
    this->player.click(Control::RangeOption, 2);
    ASSERT_TRUE(this->player.click(Control::Save));
    EXPECT_FALSE(this->player.enabled(Control::Save));
    EXPECT_EQ(this->player.lastMessage(), std::nullopt);

    Program next{std::make_unique<FreshRandomSource>()};
    // The settings file is found through the current directory, so the second program has to start
    // in the player's own one to read what was saved.
    test::CurrentDirectory here(this->player.dir.path());
    startProgram(next);
    EXPECT_EQ(next.settings, (Settings{7, 0, 1, 2}));
}

TYPED_TEST(Scenario, AFailedSaveIsReportedAndCanBeTriedAgain)
{
    // A directory under the file's name makes the write fail whatever rights the user running the
    // tests has, which a read-only file would not.
    std::filesystem::remove(this->player.settingsFile());
    std::filesystem::create_directory(this->player.settingsFile());
    this->toolbar(ToolbarButton::Settings);
    this->player.click(Control::RangeOption, 0);
    this->player.answerNext(kAnswerOk);
    ASSERT_TRUE(this->player.click(Control::Save));
    const auto seen = this->player.lastMessage();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->text, texts::kSaveFailed);
    EXPECT_EQ(seen->title, texts::kSaveFailedTitle);
    EXPECT_EQ(seen->icon, kStyleCritical);
    // Save stays on after the failure, since the change is still not in the file; this is what
    // allows another try.
    EXPECT_TRUE(this->player.enabled(Control::Save));
    EXPECT_EQ(this->program.settings.rangeIndex, 0) << "nothing else changes";
}

TYPED_TEST(Scenario, AGamePlayedThroughTheButtonsEndsInVictory)
{
    // The replay makes its moves through these two calls, so on the window each move is a mouse
    // click on a visible, enabled button, and a refused click comes back as false.
    const test::ReplayClicks clicks{[this](int slot) { return this->player.click(Control::SlotButton, slot); },
                                    [this](int k) { return this->player.click(Control::OperationButton, k); }};
    // Ten numbers with both groups on, three with both off, and six with multiplication and
    // division alone.
    for (const Settings& settings : {Settings{10, 1, 1, 2}, Settings{3, 0, 0, 0}, Settings{6, 1, 0, 1}}) {
        SCOPED_TRACE(testing::PrintToString(settings));
        this->program.settings = settings;
        ASSERT_TRUE(this->toolbar(ToolbarButton::Start));
        // Set before the replay, as the victory box comes up during its last move. Each game needs
        // a new answer, because one answer serves one box.
        this->player.answerNext(kAnswerOk);
        ASSERT_EQ(test::replayExample(this->program, clicks).problem, "");
        const auto seen = this->player.lastMessage();
        ASSERT_TRUE(seen);
        EXPECT_EQ(seen->title, texts::kVictoryTitle);
        EXPECT_EQ(seen->text, texts::kVictory);
        EXPECT_EQ(seen->icon, kStyleExclamation);
        // The answered box leaves a new example behind it: the slots in use are all shown again
        // and none is picked.
        for (int slot = 0; slot < settings.numberCount; ++slot) {
            EXPECT_TRUE(this->player.shown(Control::SlotButton, slot)) << "a fresh example";
            EXPECT_EQ(this->caption(Control::SlotButton, slot), ">");
        }
    }
}

// Lost, then Ctrl+Z on the next example: the lost one is back, and a box says so.
TYPED_TEST(Scenario, ALostExampleComesBackByItsKeyAfterTheNextIsDealt)
{
    // Three numbers with both groups off: two moves end the example, and adding and subtracting
    // are the operations at hand.
    this->program.settings = {3, 0, 0, 1};
    ASSERT_TRUE(this->toolbar(ToolbarButton::Start));
    const std::string answer = this->caption(Control::Answer);
    // Kept from before the loss, because the next example brings an answer of its own.
    const float target = this->program.state.answer;
    // The first two numbers added, then the third added or taken away, whichever misses the answer.
    ASSERT_TRUE(this->player.click(Control::SlotButton, 0) && this->player.click(Control::SlotButton, 1));
    ASSERT_TRUE(this->player.click(Control::OperationButton, indexOf(Operation::Add)));
    // The first result stands in slot 0, so values[0] is already the sum of the first two numbers.
    const float sum = this->program.state.values[0] + this->program.state.values[2];
    // If slot 0 holds 7, the third number is 2 and the answer is 9, adding would win, so the test
    // subtracts and gets 5. For an answer of 5 it adds and gets 9.
    const Operation missing = sum != target ? Operation::Add : Operation::Subtract;
    this->player.answerNext(kAnswerOk);
    ASSERT_TRUE(this->player.click(Control::SlotButton, 0) && this->player.click(Control::SlotButton, 2));
    ASSERT_TRUE(this->player.click(Control::OperationButton, indexOf(missing)));
    ASSERT_TRUE(this->player.lastMessage());
    ASSERT_EQ(this->player.lastMessage()->title, texts::kErrorTitle);
    EXPECT_EQ(this->program.statistics.byCount[3].errors, 1u);

    // The error box has used up the first answer; the box that announces the second try needs its
    // own.
    this->player.answerNext(kAnswerOk);
    ASSERT_TRUE(this->player.command(Command::Undo));
    ASSERT_TRUE(this->player.lastMessage());
    EXPECT_EQ(this->player.lastMessage()->title, texts::kSecondTryTitle);
    // The caption noted before the loss shows that the lost example is back, not a new one.
    EXPECT_EQ(this->caption(Control::Answer), answer);
    EXPECT_TRUE(this->program.progress.secondTry);
    // At least two numbers are left, so the example comes back at a point where a move can still
    // be made.
    EXPECT_GE(this->program.state.remaining, 2);
    EXPECT_EQ(this->program.statistics.byCount[3].errors, 1u) << "the loss stays counted";
}

}  // namespace
}  // namespace zivoka
