// SPDX-License-Identifier: MIT
// The one render: each panel's view made from a program laid out by hand.
#include "app/render_view.h"

#include "core/layout.h"
#include "core/texts.h"
#include "support/board_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace zivoka {
namespace {

// Each test writes a program's fields by hand, passes it to renderView() and checks the view that
// comes back, so no event, deal or click runs and a failure points at the render alone. lay() puts
// a board on the game panel, and tests that need picks, previews or another panel set those fields
// after it. The row helpers squeeze one control's elements into a single string, so that a whole
// row is compared at once. As nothing here keeps the fields consistent, a test has to set the ones
// that belong together itself.
class RenderView : public ::testing::Test {
protected:
    // A board of these numbers on the game panel, dealt by these settings.
    void lay(const std::vector<float>& numbers, float answer, Settings settings)
    {
        // The count comes from the numbers given, so the first field of the settings passed in has
        // no effect and callers may leave it 0.
        settings.numberCount = static_cast<std::uint8_t>(numbers.size());
        program.settings = settings;
        program.panel = Panel::Game;
        program.state.boardCount = settings.numberCount;
        program.state.remaining = settings.numberCount;
        // Only the slots given a number are marked live. Slots past the end keep what they had, so
        // a shorter board laid over a longer one would still have the old live marks.
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            program.state.values[i] = numbers[i];
            program.progress.liveSlots[i] = true;
        }
        program.state.answer = answer;
        // The view's announcement takes its id from this count: 0 means that nothing was dealt,
        // and 1 makes the laid board one to announce.
        program.examplesDealt = 1;
    }

    // What the view shows of the first count elements: captions with "|"
    // between them, or a digit each for shown or enabled.
    template <class Read>
    std::string across(Control control, int count, Read read, const char* between = "") const
    {
        // Rendered once for the whole row, so all the elements come from the same view.
        const View view = renderView(program);
        std::string all;
        // The separator goes before each element but the first, so three captions give "7|-2|8"
        // with none at the ends. A count of 0 gives an empty string.
        for (int i = 0; i < count; ++i)
            all += (i ? between : "") + read(view.at(control, i));
        return all;
    }
    std::string row(Control control, int count) const
    {
        return across(control, count, [](const ElementView& e) { return e.caption; }, "|");
    }
    std::string shown(Control control, int count) const
    {
        // The lambda has to return std::string: with a bare literal, across() would be adding two
        // character pointers, which does not compile.
        return across(control, count, [](const ElementView& e) { return std::string(e.visible ? "1" : "0"); });
    }
    std::string enabled(Control control, int count) const
    {
        return across(control, count, [](const ElementView& e) { return std::string(e.enabled ? "1" : "0"); });
    }

    // Built without a source of random numbers, which is enough as long as no test here deals an
    // example.
    Program program{nullptr};
};

TEST_F(RenderView, TheIntroScreenShowsNoPanelAndTheLayoutsCaptions)
{
    program.windowShown = true;
    const View view = renderView(program);
    for (Control panel : {Control::GamePanel, Control::SettingsPanel, Control::HelpPanel})
        EXPECT_FALSE(view.at(panel).visible);
    EXPECT_TRUE(view.windowShown);
    EXPECT_FALSE(view.prompt);
    EXPECT_EQ(view.at(Control::Answer).caption, "999");
    EXPECT_EQ(view.at(Control::SlotButton, 0).caption, "-");
    EXPECT_EQ(view.at(Control::Toolbar, 1).caption, "Старт");
    EXPECT_EQ(view.announcement.id, 0u) << "nothing dealt, nothing to announce";
    EXPECT_EQ(view.focus.target, (ElementRef{Control::Toolbar, 1})) << "the keyboard's place is the first toolbar button";
}

TEST_F(RenderView, TheGamePanelShowsTheBoardItsMarksAndTheRowsItsSettingsAllow)
{
    // The second settings field governs the third and fourth operations, the third field the last
    // two, and the first two operations are shown in each case. So {0, 0, 1, 1} gives "110011".
    const struct {
        Settings settings;
        const char* rows;
    } cases[] = {{{0, 0, 0, 1}, "110000"}, {{0, 1, 0, 1}, "111100"}, {{0, 0, 1, 1}, "110011"}, {{0, 1, 1, 1}, "111111"}};
    // The same program is laid anew each round. The last case has both pairs of operations on, and
    // the checks after the loop look at the board it leaves.
    for (const auto& c : cases) {
        lay({7, -2, 8}, 35, c.settings);
        EXPECT_EQ(shown(Control::OperationButton, kOperationCount), c.rows);
        EXPECT_EQ(shown(Control::Preview, kOperationCount), c.rows);
    }
    const View view = renderView(program);
    EXPECT_TRUE(view.at(Control::GamePanel).visible);
    EXPECT_EQ(row(Control::NumberLabel, 3), "7|-2|8");
    EXPECT_EQ(row(Control::SlotButton, 3), ">|>|>");
    // Asks for ten slots, more than the board has, to see that those past the third stay hidden.
    EXPECT_EQ(shown(Control::SlotButton, 10), "1110000000");
    EXPECT_EQ(enabled(Control::OperationButton, kOperationCount), test::noOperationEnabled()) << "nothing picked, nothing to apply";
    EXPECT_EQ(row(Control::Preview, kOperationCount), test::noPreviews());
    EXPECT_EQ(view.at(Control::Answer).caption, "35");
    EXPECT_EQ(view.at(Control::Answer).name, "Ответ: 35");
    // Spoken names count from 1 while elements count from 0, so slot 1 is called "Ячейка 2".
    EXPECT_EQ(view.at(Control::SlotButton, 1).name, "Ячейка 2: -2, свободно");
    EXPECT_EQ(view.at(Control::NumberLabel, 2).name, "Число 3: 8");
    EXPECT_EQ(view.announcement.id, 1u);
    EXPECT_EQ(view.announcement.text, "Старт. Новый пример, ответ 35")
        << "the words of the control the keyboard goes to (the board laid here leaves it on Старт), "
           "then the answer";
    EXPECT_EQ(view.focus.target, (ElementRef{Control::Toolbar, 1})) << "the game sent the keyboard nowhere else";
}

// Hand-worked: 7 and 2 make 9, 5, 14, not a whole 3.5, 49, and no whole root.
TEST_F(RenderView, BothPicksShowTheirMarksAndWhatEachOperationWouldGive)
{
    lay({7, 3, 2}, 35, {0, 1, 1, 1});
    program.state.pickState = PickState::APicked;
    program.state.slotA = 0;
    EXPECT_EQ(row(Control::SlotButton, 3), "A|>|>");
    EXPECT_EQ(row(Control::Preview, kOperationCount), test::noPreviews());
    program.state.pickState = PickState::BothPicked;
    // This is a slot's index, not its number; slot 2 just happens to hold a 2 on this board.
    program.state.slotB = 2;
    // The render does not work these out from the operands, it only shows them. An empty entry is
    // an operation that cannot be applied: it shows as X and its button is disabled, so the fourth
    // and sixth give the zeros in "111010".
    program.state.previews = {{{true, 9}, {true, 5}, {true, 14}, {}, {true, 49}, {}}};
    EXPECT_EQ(row(Control::SlotButton, 3), "A|>|B");
    // The operands are fields apart from the picked slots, and the description below reads its
    // numbers from them, so they have to match slots 0 and 2.
    program.state.operandA = 7;
    program.state.operandB = 2;
    EXPECT_EQ(renderView(program).at(Control::OperationButton, 0).description,
              "Применить действие «Сложение» к числам A и B: A = 7, выбрано первым, B = 2, выбрано вторым")
        << "the picks told on the operation the keyboard goes to";
    EXPECT_EQ(renderView(program).at(Control::OperationButton, 1).description, "Применить действие «Вычитание» к числам A и B")
        << "and not again at the next";
    EXPECT_EQ(row(Control::Preview, kOperationCount), "9|5|14|X|49|X");
    EXPECT_EQ(enabled(Control::OperationButton, kOperationCount), "111010");
    const View view = renderView(program);
    EXPECT_EQ(view.at(Control::OperationButton, 3).name, "Деление, нельзя");
    EXPECT_EQ(view.at(Control::OperationButton, 4).name, "Степень, получится 49");
    EXPECT_EQ(view.at(Control::Preview, 0).name, "Сложение: 9");
    EXPECT_EQ(view.at(Control::SlotButton, 2).name, "Ячейка 3: 2, выбрано вторым, B");
}

TEST_F(RenderView, TheIndicatorByTheAnswerIsHiddenUntilThePlayerTurnsItOn)
{
    lay({7, 3, 2}, 35, {0, 1, 1, 1});
    EXPECT_FALSE(renderView(program).at(Control::Solvable).visible) << "off by default: the panel looks as it did";
    program.showSolvable = true;
    const struct {
        // Three states, not two: no value means the answer is still being looked for, which must
        // not read as a "no".
        std::optional<bool> solvable;
        const char* caption;
        const char* name;
    } cases[] = {{std::nullopt, "проверяю…", "Проверяю, получается ли ответ"},
                 {true, "ещё получается", "Ответ ещё получается"},
                 {false, "уже не получить", "Ответ уже не получить"}};
    for (const auto& c : cases) {
        program.solvable = c.solvable;
        const ElementView mark = renderView(program).at(Control::Solvable);
        EXPECT_TRUE(mark.visible);
        EXPECT_EQ(mark.caption, c.caption);
        EXPECT_EQ(mark.name, c.name);
    }
}

// A label of the control table is there for the text the render gives it: a
// label whose line in the render is forgotten shows the layout's caption, or
// none, in every state of the game. A new label shown only in a state not
// among these needs its state here.
TEST_F(RenderView, EveryLabelOfTheControlTableShowsATextOfItsOwnInSomeState)
{
    const auto dealt = [this] { lay({7, 3, 2}, 35, {0, 1, 1, 1}); };
    // Captures dealt by value and calls it first, since lay() fills the slots that the picks and
    // previews then refer to.
    const auto bothPicked = [this, dealt] {
        dealt();
        program.state.pickState = PickState::BothPicked;
        program.state.slotA = 0;
        program.state.slotB = 2;
        program.state.previews = {{{true, 9}, {true, 5}, {true, 14}, {}, {true, 49}, {}}};
    };
    const struct {
        const char* state;
        std::function<void()> make;
    } states[] = {
        {"the intro screen", [] {}},
        {"a board dealt", dealt},
        {"both numbers picked", bothPicked},
        {"the mark by the answer turned on",
         [this, dealt] {
             dealt();
             // Both fields are needed: the first makes the mark visible, the second gives it its
             // words.
             program.showSolvable = true;
             program.solvable = false;
         }},
        {"a day's example in play",
         [this, dealt] {
             dealt();
             program.progress.dayExample =
                 DayExample{std::chrono::year{2027} / std::chrono::January / 1, DayGrade::Medium};
         }},
        {"an example a level dealt",
         [this, dealt] {
             dealt();
             program.progress.level = Level::Hard;
         }},
        {"the next example after a loss, untouched",
         [this, dealt] {
             dealt();
             // Copies the board just laid as if it were the lost one. It has to come after
             // dealt(), which sets examplesDealt to 1, so that the lost example carries 0, the one
             // just before the example on the board.
             program.lostExample = LostExample{program.settings, program.state, program.chain, program.progress,
                                               program.examplesDealt - 1};
         }},
        {"the settings panel",
         [this] {
             program.panel = Panel::Settings;
             program.settings = {8, 0, 1, 2};
         }},
    };
    std::vector<View> views;
    for (const auto& s : states) {
        // A fresh program for each state, so that nothing set for one shows in the next. It is
        // assigned to the fixture's member because the functions in the table write to that one.
        program = Program{nullptr};
        s.make();
        views.push_back(renderView(program));
    }
    // Counted so that a walk that skips every element fails instead of passing with nothing
    // checked.
    int labels = 0;
    for (const ControlInfo& info : kControls) {
        for (int i = 0; i < info.elements; ++i) {
            const std::string id = elementId(info.control, i);
            const auto place = layout::placeOf(id);  // none for the toolbar's buttons
            if (!place || place->kind != layout::Kind::Label)
                continue;
            ++labels;
            const std::string starting = startingCaption(info.control, i);
            // One view has to meet all three conditions at once: a label that is visible in one
            // state and has its own text only in another, where it is hidden, does not pass.
            EXPECT_TRUE(std::ranges::any_of(views, [&](const View& view) {
                const ElementView& label = view.at(info.control, i);
                return label.visible && !label.caption.empty() && label.caption != starting;
            })) << id << " shows no text of its own in any state: its line in the render is missing, "
                         "or the state it shows in is not among these";
        }
    }
    EXPECT_GT(labels, 0) << "the walk found the table's labels";
}

TEST_F(RenderView, AMergedSlotIsHidden)
{
    lay({7, 3, 2}, 35, {0, 1, 1, 1});
    // The board's count stays 3 and the other slots keep their places, so the merged one leaves a
    // gap, "101", and the rest do not move up.
    program.progress.liveSlots[1] = false;
    EXPECT_EQ(shown(Control::SlotButton, 3), "101");
    EXPECT_EQ(shown(Control::NumberLabel, 3), "101");
}

TEST_F(RenderView, TheSettingsPanelShowsTheSettingsAndOffersTheSaveOnlyAfterAChange)
{
    program.panel = Panel::Settings;
    // Eight numbers, the first pair of optional operations off, the second on, and the third
    // range. The checks below read these four values back in that order.
    program.settings = {8, 0, 1, 2};
    View view = renderView(program);
    EXPECT_TRUE(view.at(Control::SettingsPanel).visible);
    EXPECT_FALSE(view.at(Control::GamePanel).visible);
    EXPECT_EQ(view.at(Control::CountLabel).caption, "Количество чисел (8):");
    EXPECT_EQ(view.at(Control::CountScroll).value, 8);
    EXPECT_EQ(view.at(Control::GroupBox, 0).value, 0);
    EXPECT_EQ(view.at(Control::GroupBox, 1).value, 1);
    // A sum of 0 shows in one check that neither of the other ranges is chosen along with the
    // third.
    EXPECT_EQ(view.at(Control::RangeOption, 0).value + view.at(Control::RangeOption, 1).value, 0);
    EXPECT_EQ(view.at(Control::RangeOption, 2).value, 1);
    EXPECT_EQ(view.at(Control::RangeOption, 2).name, "Исходные числа от -100...100");
    EXPECT_FALSE(view.at(Control::Save).enabled);
    // The settings are the same in both renders, so it is this flag that enables the button, not a
    // comparison of settings made by the render.
    program.saveOffered = true;
    EXPECT_TRUE(renderView(program).at(Control::Save).enabled);
}

TEST_F(RenderView, TheHelpPanelIsShownAlone)
{
    program.panel = Panel::Help;
    const View view = renderView(program);
    EXPECT_TRUE(view.at(Control::HelpPanel).visible);
    EXPECT_FALSE(view.at(Control::GamePanel).visible);
    EXPECT_FALSE(view.at(Control::SettingsPanel).visible);
    EXPECT_EQ(view.at(Control::HelpPanel).caption, "Справка");
}

TEST_F(RenderView, AQuestionTheClipboardAndTheEndAreInTheView)
{
    showMessage(program, texts::kExitQuestion, texts::kExitTitle, kStyleQuestionYesNo, PromptPurpose::Exit);
    putOnClipboard(program, "Зивока, пример");
    program.ended = true;
    const View view = renderView(program);
    // Stops the test here if there is no prompt, since the next lines dereference it.
    ASSERT_TRUE(view.prompt);
    EXPECT_EQ(view.prompt->text, "Вы уверены?");
    EXPECT_EQ(view.prompt->style, kStyleQuestionYesNo);
    EXPECT_EQ(view.clipboard, (ClipboardWrite{1, "Зивока, пример"}));
    EXPECT_TRUE(view.ended);
    // Rendering uses nothing up: the prompt and the clipboard text are still there for a second
    // render, with the same clipboard id.
    EXPECT_EQ(renderView(program), view) << "the same program renders the same view";
}

}  // namespace
}  // namespace zivoka
