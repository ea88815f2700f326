// SPDX-License-Identifier: MIT
// The surfaces' contract, held by the in-memory surface and the real window
// alike: a view is shown as rendered and sends nothing; the player's use of
// a control, a command and an answer come back as intents; and the scripted
// game shows the same views on both, step by step.
#include "app/event_router.h"
#include "app/render_view.h"
#include "core/memory_surface.h"
#include "message_box_answerer.h"
#include "support/recording_events.h"
#include "support/scripted_game.h"
#include "support/seeded_random.h"
#include "support/temp_dir.h"
#include "ui/game_window.h"
#include "ui/accessibility.h"
#include "ui/hint_thread.h"
#include "ui/window_surface.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zivoka {
namespace {

// Each run of the script seeds its game with this same number, so the memory run and the window
// run draw the same random sequence and their views can be compared step by step.
constexpr std::uint64_t kScriptSeed = 20261222;

// What a player hears an element called: its name, or where it has none its caption.
std::string heardName(const ElementView& element)
{
    // The fallback is applied to what a view renders as well as to what MemoryDriver reads back.
    // An element with an empty name and the caption "5" is expected to be heard as "5" on both
    // surfaces.
    return element.name.empty() ? element.caption : element.name;
}

// Drives the in-memory surface. The fixture and playScript take the driver as a template
// parameter, with no common base class, so an operation added here needs a twin of the same name
// in WindowDriver.
class MemoryDriver {
public:
    Surface& surface() { return surface_; }
    ElementView readBack(Control c, int i) const
    {
        // A copy, so filling in the heard name leaves the surface's own view as it was rendered.
        ElementView e = surface_.view().at(c, i);
        e.name = heardName(e);
        return e;
    }
    void click(Control c, int i) { surface_.click(c, i); }
    void setValue(Control c, int i, int value)
    {
        // The scroll takes its target directly. The other controls are changed by a click, and
        // only when they hold a different value, so asking for the value already held makes no
        // click and sends no intent.
        if (c == Control::CountScroll)
            surface_.scrollTo(value);
        else if (surface_.value(c, i) != value)
            surface_.click(c, i);
    }
    void give(Command command) { surface_.give(command); }
    void answerNext(int answer) { surface_.scriptAnswers({answer}); }
    void typeNext(const std::string& text) { surface_.scriptTextAnswers({text}); }

    // Hints are found at once, here.
    HintSearcher* searcher() { return nullptr; }
    void clearClipboard() { surface_.setClipboardText(""); }
    void settle(const Program&) {}
    // The questions asked since the last call: text questions first, as the views' tool writes them.
    std::vector<test::AskedQuestion> asked()
    {
        std::vector<test::AskedQuestion> asked;
        // The surface keeps every question since it was made, and the two counters mark how far
        // earlier calls have read. With three recorded and two seen, only index 2 is returned.
        // Text questions get an empty title, as in WindowDriver, so the lists of both drivers
        // compare equal.
        for (std::size_t k = questionsSeen_; k < surface_.questions().size(); ++k)
            asked.push_back({"", surface_.questions()[k]});
        for (std::size_t k = messagesSeen_; k < surface_.messages().size(); ++k)
            asked.push_back({surface_.messages()[k].title, surface_.messages()[k].text});
        // Without moving the counters on, the next step would report this step's questions again.
        questionsSeen_ = surface_.questions().size();
        messagesSeen_ = surface_.messages().size();
        return asked;
    }
    std::string clipboard() const { return surface_.clipboardText(); }

private:
    MemorySurface surface_;
    std::size_t questionsSeen_ = 0;
    std::size_t messagesSeen_ = 0;
};

// Drives the real widgets with synthesized mouse, key and context menu events, and reads the
// results back from the widgets themselves instead of from the view that was applied.
class WindowDriver {
public:
    // The window has to be shown first: a child of a window that is not shown is not visible, and
    // click() would pass over it.
    WindowDriver() { window_.show(); }
    Surface& surface() { return surface_; }
    // Visibility is read with isHidden(), which tells the widget's own flag. A control inside a
    // hidden panel still reads as visible, just as its own element in the view says.
    ElementView readBack(Control c, int i) const
    {
        const QWidget* w = surface_.widget(c, i);
        // A new example's announcement is said on top of the name: the screen reader's test hears it.
        return {surface_.caption(c, i), ui::plainName(*w).toStdString(), w->accessibleDescription().toStdString(),
                surface_.value(c, i), !w->isHidden(), w->isEnabled()};
    }
    void click(Control c, int i)
    {
        QWidget* w = surface_.widget(c, i);
        // Here isVisible() also takes the parents into account, so a control in a hidden panel
        // gets no click. The call then does nothing and reports nothing; a script step aimed at
        // such a control shows up only in what follows.
        if (!w->isVisible() || !w->isEnabled())
            return;
        // The answer is pressed by its right click, which asks for its context menu.
        if (c == Control::Answer) {
            QContextMenuEvent menu(QContextMenuEvent::Mouse, w->rect().center(), w->mapToGlobal(w->rect().center()));
            // sendEvent() delivers the event before it returns, so the handler has already run
            // when click() ends.
            QApplication::sendEvent(w, &menu);
        } else {
            QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        }
    }
    void setValue(Control c, int i, int value)
    {
        if (auto* scroll = qobject_cast<QScrollBar*>(surface_.widget(c, i))) {
            // Arrow keys move the bar, and the direction is worked out afresh before each press.
            // With a step of one, going from 6 to 8 takes two Right presses and passes through 7.
            // The limit of 20 presses ends the loop when the value cannot be reached.
            for (int tries = 0; tries < 20 && scroll->value() != value; ++tries)
                QTest::keyClick(scroll, value > scroll->value() ? Qt::Key_Right : Qt::Key_Left);
        } else if (surface_.value(c, i) != value) {
            click(c, i);
        }
    }
    void give(Command command) { surface_.giveCommand(command); }
    void answerNext(int answer)
    {
        // Must be called before the action that raises the box. The record is new for each
        // question, so asked() cannot mix it with an earlier one, and the answerer stays in a
        // member because the box appears only after this call has returned. Any answer other than
        // yes or no presses "ОК".
        seen_ = std::make_shared<test::SeenMessageBox>();
        answer_.emplace(
            test::answerNextMessageBox(answer == kAnswerYes ? "Да" : answer == kAnswerNo ? "Нет" : "ОК", seen_));
    }
    void typeNext(const std::string& text)
    {
        // Like answerNext(), this prepares the reply ahead of the question. The question's own
        // text ends up in prompt_, where asked() finds it.
        prompt_ = std::make_shared<QString>();
        typed_ = std::make_unique<test::TextQuestionAnswer>(QString::fromStdString(text), prompt_);
    }

    // Hints are found on a thread, as the game's window finds them.
    HintSearcher* searcher() { return &searcher_; }
    void clearClipboard() { QGuiApplication::clipboard()->clear(); }
    // As a player waits: until the hint and the mark by the answer have
    // come from their thread and the box they bring is answered.
    void settle(const Program& program)
    {
        // A search that never ends costs a minute and then fails the expectations in playScript,
        // instead of hanging the run.
        const QDeadlineTimer deadline(60000);
        // qWait() runs the event loop while it waits. A plain sleep would hold up this thread's
        // timers and queued calls, and the awaited fields could stay set until the deadline.
        while ((program.hintSearch || program.solvableSearch || program.prompt) && !deadline.hasExpired())
            QTest::qWait(5);
    }
    std::vector<test::AskedQuestion> asked()
    {
        std::vector<test::AskedQuestion> asked;
        // A reply may be prepared for a question that never comes. The record is then still empty
        // and is left out, so a missing question shows as a difference between the two surfaces.
        if (prompt_ && !prompt_->isEmpty())
            asked.push_back({"", prompt_->toStdString()});
        if (seen_ && !seen_->title.isEmpty())
            asked.push_back({seen_->title.toStdString(), seen_->text.toStdString()});
        // Dropping both records makes each question reported once; a step without a prepared reply
        // then returns an empty list.
        prompt_.reset();
        seen_.reset();
        return asked;
    }
    std::string clipboard() const { return QGuiApplication::clipboard()->text().toStdString(); }

private:
    // The window must stay declared first: the surface and the searcher are built from it, and
    // members are destroyed in reverse order, so it also outlives them.
    ui::GameWindow window_;
    ui::WindowSurface surface_{window_};
    ui::ThreadSearcher searcher_{&window_};
    std::optional<test::MessageBoxAnswer> answer_;
    std::unique_ptr<test::TextQuestionAnswer> typed_;
    std::shared_ptr<test::SeenMessageBox> seen_;
    std::shared_ptr<QString> prompt_;
};

// Every typed test below runs once per driver with a fresh one. The base class depends on the
// template parameter, which is why the tests reach its members through this->.
template <class Driver>
class SurfaceContract : public ::testing::Test {
protected:
    Driver driver;
    Surface& surface() { return driver.surface(); }

    void expectShown(const View& view)
    {
        // Goes through every element of every control, not just those a test changed, so a change
        // that spills over to a neighbour is noticed too.
        for (const ControlInfo& info : kControls)
            for (int i = 0; i < info.elements; ++i) {
                const ElementView& rendered = view.at(info.control, i);
                const ElementView seen = driver.readBack(info.control, i);
                const std::string element = elementId(info.control, i);
                EXPECT_EQ(seen.caption, rendered.caption) << element;
                EXPECT_EQ(seen.visible, rendered.visible) << element;
                EXPECT_EQ(seen.enabled, rendered.enabled) << element;
                EXPECT_EQ(seen.name, heardName(rendered)) << element;
                EXPECT_EQ(seen.description, rendered.description) << element;
                // For controls that do not send a value, the number is not compared.
                if (info.sends == Sends::Value) {
                    EXPECT_EQ(seen.value, rendered.value) << element;
                }
            }
    }
};

using Drivers = ::testing::Types<MemoryDriver, WindowDriver>;
TYPED_TEST_SUITE(SurfaceContract, Drivers);

// A view unlike any the game renders, so that nothing is shown by chance.
View oddView()
{
    View view = startingView();
    // Qt reads an ampersand in a button's text as the mark of a shortcut key, so this caption
    // comes back whole only if the surface escapes it on the way in and undoes that on the way
    // out.
    view.at(Control::SlotButton, 9).caption = "A & B";
    view.at(Control::SlotButton, 3).visible = false;
    view.at(Control::OperationButton, 4).enabled = false;
    view.at(Control::Preview, 5).caption = "-32768";
    view.at(Control::Answer).name = "Ответ: 10050";
    view.at(Control::Answer).description = "Число, которое нужно получить";
    view.at(Control::CountScroll).value = 8;
    view.at(Control::GroupBox, 1).value = 1;
    // Option 0 is cleared as option 2 is set, so the view does not ask for both at once.
    view.at(Control::RangeOption, 0).value = 0;
    view.at(Control::RangeOption, 2).value = 1;
    view.at(Control::SettingsPanel).visible = false;
    return view;
}

TYPED_TEST(SurfaceContract, AViewIsShownAsRenderedAndSendsNothing)
{
    test::RecordingIntents recorded;
    // The handler is in place before the first view, so a signal set off by the surface's own
    // changes would be recorded.
    this->surface().setIntentHandler(&recorded);
    const View odd = oddView();
    this->surface().apply(odd);
    this->expectShown(odd);
    // The way back matters as much: what the odd view hid, disabled or renamed has to be restored
    // by an ordinary view.
    View back = startingView();
    this->surface().apply(back);
    this->expectShown(back);
    EXPECT_TRUE(recorded.intents.empty()) << "a value the game sets is not the player's";
}

TYPED_TEST(SurfaceContract, ThePlayersUseComesBackAsIntents)
{
    test::RecordingIntents recorded;
    this->surface().setIntentHandler(&recorded);
    View view = startingView();
    view.at(Control::RangeOption, 1).value = 1;
    view.at(Control::RangeOption, 0).value = 0;
    this->surface().apply(view);
    this->driver.click(Control::SlotButton, 3);
    this->driver.click(Control::OperationButton, 2);
    this->driver.setValue(Control::GroupBox, 0, 1);
    this->driver.setValue(Control::RangeOption, 1, 1);  // chosen already: nothing
    this->driver.setValue(Control::RangeOption, 2, 1);
    this->driver.give(Command::Statistics);
    // The order counts as well as the content. Six actions give five lines, because the option
    // that was already chosen adds none.
    EXPECT_EQ(test::intentLines(recorded.intents),
              (std::vector<std::string>{"SlotButton 3", "OperationButton 2", "GroupBox 0 = 1", "RangeOption 2 = 1", "command Statistics"}));
}

TYPED_TEST(SurfaceContract, AValueTheGameDidNotTakeIsPutBackByTheNextView)
{
    test::RecordingIntents recorded;  // takes nothing: the view stays as it was
    this->surface().setIntentHandler(&recorded);
    const View view = startingView();
    this->surface().apply(view);
    this->driver.setValue(Control::GroupBox, 1, 1);
    ASSERT_EQ(recorded.intents.size(), 1u);
    // This view equals the one applied before the click. A surface that compared only views, and
    // not what the control now holds, would find nothing to do and leave the box at 1.
    this->surface().apply(view);
    EXPECT_EQ(this->driver.readBack(Control::GroupBox, 1).value, 0);
    EXPECT_EQ(recorded.intents.size(), 1u) << "putting the value back sends nothing";
}

TYPED_TEST(SurfaceContract, AQuestionIsAskedOnceAndItsAnswerComesBack)
{
    test::RecordingIntents recorded;
    this->surface().setIntentHandler(&recorded);
    View view = startingView();
    const struct {
        int style;
        int answer;
    } cases[] = {{kStyleQuestionYesNo, kAnswerYes}, {kStyleQuestionYesNo, kAnswerNo}, {kStyleCritical, kAnswerOk}};
    // Questions are told apart by their id. The first two cases differ only in id, yet both must
    // be asked, while applying the same id twice must not ask again.
    std::uint32_t id = 0;
    for (const auto& c : cases) {
        this->driver.answerNext(c.answer);
        view.prompt = Prompt{++id, PromptKind::Message, "Вы уверены?", "Выход", c.style};
        this->surface().apply(view);
        this->surface().apply(view);  // still the same question: not asked again
        // One intent per question makes the count equal the id: 1, 2, 3. The check comes right
        // after apply(), so the answer must have come back by then, and it also guards back()
        // against an empty list.
        ASSERT_EQ(recorded.intents.size(), id);
        const auto& answer = std::get<AnswerPrompt>(recorded.intents.back());
        EXPECT_EQ(answer.prompt, id);
        EXPECT_EQ(answer.answer.button, c.answer) << c.style;
    }
    this->driver.typeNext("Z5A1-7K3M9QXA-C");
    view.prompt = Prompt{++id, PromptKind::Text, "Код примера:", "Открыть пример", 0};
    this->surface().apply(view);
    ASSERT_EQ(recorded.intents.size(), id);
    EXPECT_EQ(std::get<AnswerPrompt>(recorded.intents.back()).answer.text, "Z5A1-7K3M9QXA-C");
}

// What one step of the scripted game left: the view the game rendered, the
// questions the step asked and what is on the clipboard.
struct PlayedStep {
    View view;
    std::vector<test::AskedQuestion> asked;
    std::string clipboard;
};

// The scripted game on a surface, on the script's date, from a fresh folder:
// each step, once its searches have come back and its question is answered,
// checked against what the surface shows.
template <class Driver>
std::vector<PlayedStep> playScript(Driver& driver, const std::function<void(const View&)>& check)
{
    const test::Script script = test::readScript(ZIVOKA_CONTRACT_SCRIPT);
    test::TempDir dir;
    Program program(std::make_unique<test::SeededRandom>(kScriptSeed));
    test::prepareForScript(program, script, dir.file("state"));
    EventRouter router(program, driver.surface(), driver.searcher());
    // The window uses the application's clipboard, which outlives the driver. Text left by an
    // earlier test would otherwise appear in the first records.
    driver.clearClipboard();
    {
        test::CurrentDirectory here(dir.path());
        router.start();
    }
    // Entry 0 is the state after the start, before any step, so the step at index k of the script
    // is recorded at k + 1.
    std::vector<PlayedStep> played{{router.view(), driver.asked(), driver.clipboard()}};
    check(router.view());
    test::CurrentDirectory here(dir.path());
    for (const test::ScriptStep& step : script.steps) {
        SCOPED_TRACE(step.line);
        // Replies are prepared before the action, since the question may be raised and answered
        // while the action is still running.
        if (step.answer)
            driver.answerNext(*step.answer);
        if (step.text)
            driver.typeNext(*step.text);
        switch (step.kind) {
        case test::ScriptStep::Kind::Press: driver.click(step.control, step.index); break;
        case test::ScriptStep::Kind::Value: driver.setValue(step.control, step.index, step.value); break;
        case test::ScriptStep::Kind::Command: driver.give(step.command); break;
        }
        // Must come before the view is read; otherwise the record would depend on how quickly the
        // search thread finished.
        driver.settle(program);
        // Expectations that let the run go on, because gtest's fatal assertions cannot be used in
        // a function that returns a value.
        EXPECT_FALSE(router.view().prompt) << "the step's question was answered";
        EXPECT_FALSE(program.hintSearch || program.solvableSearch) << "the step's searches came back";
        // asked() empties the driver's record, so it is called exactly once per step.
        played.push_back({router.view(), driver.asked(), driver.clipboard()});
        check(router.view());
    }
    return played;
}

TYPED_TEST(SurfaceContract, TheScriptedGameShowsEveryViewAsRendered)
{
    const std::vector<PlayedStep> played =
        playScript(this->driver, [this](const View& view) { this->expectShown(view); });
    // Guards against a script that was read as empty or cut short, which would pass every check
    // made along the way. More than 20 entries means the start and at least 20 steps.
    ASSERT_GT(played.size(), 20u);
    EXPECT_TRUE(played.back().view.at(Control::GamePanel).visible) << "the game went on to its end";
}

TEST(SurfacesAlike, TheScriptedGameRendersTheSameViewsOnTheMemoryAndTheWindow)
{
    MemoryDriver memory;
    WindowDriver window;
    // The check does nothing here, because the typed test above already compares each surface with
    // its views. This test compares the two recorded runs with each other.
    const std::vector<PlayedStep> inMemory = playScript(memory, [](const View&) {});
    const std::vector<PlayedStep> onWindow = playScript(window, [](const View&) {});
    const std::vector<test::ScriptStep> steps = test::readScript(ZIVOKA_CONTRACT_SCRIPT).steps;
    ASSERT_EQ(inMemory.size(), onWindow.size());
    // Both size checks are fatal because the loop indexes all three lists with one counter.
    ASSERT_EQ(inMemory.size(), steps.size() + 1);
    for (std::size_t step = 0; step < inMemory.size(); ++step) {
        // Entry 0 has no script line of its own; entry 1 belongs to steps[0], hence the shift by
        // one.
        SCOPED_TRACE(step == 0 ? std::string("the start") : steps[step - 1].line);
        // Elements are compared as lines of text, so a failure prints both readings of the element
        // that differs.
        for (const ControlInfo& info : kControls)
            for (int i = 0; i < info.elements; ++i)
                EXPECT_EQ(elementLine(info.control, i, inMemory[step].view.at(info.control, i)),
                          elementLine(info.control, i, onWindow[step].view.at(info.control, i)))
                    << "step " << step;
        EXPECT_EQ(inMemory[step].asked, onWindow[step].asked) << "step " << step;
        EXPECT_EQ(inMemory[step].clipboard, onWindow[step].clipboard) << "step " << step;
        EXPECT_EQ(inMemory[step].view.level, onWindow[step].view.level) << "step " << step;
    }
}

TEST(WindowMessageBox, StylesGiveTheirIconsAndRussianButtons)
{
    ui::GameWindow window;
    ui::WindowSurface surface{window};
    const struct {
        int style;
        QMessageBox::Icon icon;
        QStringList buttons;
    } cases[] = {{kStyleCritical, QMessageBox::Critical, {"ОК"}},
                 {kStyleExclamation, QMessageBox::Warning, {"ОК"}},
                 {kStyleQuestionYesNo, QMessageBox::Question, {"Да", "Нет"}}};
    View view = startingView();
    std::uint32_t id = 0;
    for (const auto& c : cases) {
        auto seen = std::make_shared<test::SeenMessageBox>();
        // Presses the first button listed for the case, so the yes/no question is answered "Да".
        // It has to be set up before apply(), and the record is read straight afterwards.
        const auto answer = test::answerNextMessageBox(c.buttons.front(), seen);
        view.prompt = Prompt{++id, PromptKind::Message, "Вы все сделали правильно!", "ПОБЕДА!", c.style};
        surface.apply(view);
        EXPECT_EQ(seen->icon, c.icon) << c.style;
        EXPECT_EQ(seen->text, "Вы все сделали правильно!");
        EXPECT_EQ(seen->title, "ПОБЕДА!");
        // Both lists are sorted because the test is about which buttons there are, not the order
        // the box gives them in.
        QStringList buttons = seen->buttons;
        buttons.sort();
        QStringList expected = c.buttons;
        expected.sort();
        EXPECT_EQ(buttons, expected) << c.style;
    }
}

}  // namespace
}  // namespace zivoka
