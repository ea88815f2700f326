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
#include "ui/window_surface.h"

#include <QAbstractButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace zivoka {
namespace {

constexpr std::uint64_t kScriptSeed = 20261222;

// What a player hears an element called: its name, or where it has none its caption.
std::string heardName(const ElementView& element)
{
    return element.name.empty() ? element.caption : element.name;
}

class MemoryDriver {
public:
    Surface& surface() { return surface_; }
    ElementView readBack(Control c, int i) const
    {
        ElementView e = surface_.view().at(c, i);
        e.name = heardName(e);
        return e;
    }
    void click(Control c, int i) { surface_.click(c, i); }
    void setValue(Control c, int i, int value)
    {
        if (c == Control::CountScroll)
            surface_.scrollTo(value);
        else if (surface_.value(c, i) != value)
            surface_.click(c, i);
    }
    void give(Command command) { surface_.give(command); }
    void answerNext(int answer) { surface_.scriptAnswers({answer}); }
    void typeNext(const std::string& text) { surface_.scriptTextAnswers({text}); }

private:
    MemorySurface surface_;
};

class WindowDriver {
public:
    WindowDriver() { window_.show(); }
    Surface& surface() { return surface_; }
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
        if (w->isVisible() && w->isEnabled())
            QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    void setValue(Control c, int i, int value)
    {
        if (auto* scroll = qobject_cast<QScrollBar*>(surface_.widget(c, i))) {
            for (int tries = 0; tries < 20 && scroll->value() != value; ++tries)
                QTest::keyClick(scroll, value > scroll->value() ? Qt::Key_Right : Qt::Key_Left);
        } else if (surface_.value(c, i) != value) {
            click(c, i);
        }
    }
    void give(Command command) { surface_.giveCommand(command); }
    void answerNext(int answer)
    {
        answer_.emplace(test::answerNextMessageBox(answer == kAnswerYes ? "Да" : answer == kAnswerNo ? "Нет" : "ОК"));
    }
    void typeNext(const std::string& text) { typed_ = std::make_unique<test::TextQuestionAnswer>(QString::fromStdString(text)); }

private:
    ui::GameWindow window_;
    ui::WindowSurface surface_{window_};
    std::optional<test::MessageBoxAnswer> answer_;
    std::unique_ptr<test::TextQuestionAnswer> typed_;
};

template <class Driver>
class SurfaceContract : public ::testing::Test {
protected:
    Driver driver;
    Surface& surface() { return driver.surface(); }

    void expectShown(const View& view)
    {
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
    view.at(Control::SlotButton, 9).caption = "A & B";
    view.at(Control::SlotButton, 3).visible = false;
    view.at(Control::OperationButton, 4).enabled = false;
    view.at(Control::Preview, 5).caption = "-32768";
    view.at(Control::Answer).name = "Ответ: 10050";
    view.at(Control::Answer).description = "Число, которое нужно получить";
    view.at(Control::CountScroll).value = 8;
    view.at(Control::GroupBox, 1).value = 1;
    view.at(Control::RangeOption, 0).value = 0;
    view.at(Control::RangeOption, 2).value = 1;
    view.at(Control::SettingsPanel).visible = false;
    return view;
}

TYPED_TEST(SurfaceContract, AViewIsShownAsRenderedAndSendsNothing)
{
    test::RecordingIntents recorded;
    this->surface().setIntentHandler(&recorded);
    const View odd = oddView();
    this->surface().apply(odd);
    this->expectShown(odd);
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
    std::uint32_t id = 0;
    for (const auto& c : cases) {
        this->driver.answerNext(c.answer);
        view.prompt = Prompt{++id, PromptKind::Message, "Вы уверены?", "Выход", c.style};
        this->surface().apply(view);
        this->surface().apply(view);  // still the same question: not asked again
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

// The scripted game on a surface: the views the game rendered, one a step,
// each checked against what the surface shows.
template <class Driver>
std::vector<View> playScript(Driver& driver, const std::function<void(const View&)>& check)
{
    test::TempDir dir;
    Program program(std::make_unique<test::SeededRandom>(kScriptSeed));
    EventRouter router(program, driver.surface());
    {
        test::CurrentDirectory here(dir.path());
        router.start();
    }
    std::vector<View> views{router.view()};
    check(router.view());
    test::CurrentDirectory here(dir.path());
    for (const test::ScriptStep& step : test::readScript(ZIVOKA_CONTRACT_SCRIPT)) {
        SCOPED_TRACE(step.line);
        if (step.answer)
            driver.answerNext(*step.answer);
        if (step.text)
            driver.typeNext(*step.text);
        switch (step.kind) {
        case test::ScriptStep::Kind::Press: driver.click(step.control, step.index); break;
        case test::ScriptStep::Kind::Value: driver.setValue(step.control, step.index, step.value); break;
        case test::ScriptStep::Kind::Command: driver.give(step.command); break;
        }
        EXPECT_FALSE(router.view().prompt) << "the step's question was answered";
        views.push_back(router.view());
        check(router.view());
    }
    return views;
}

TYPED_TEST(SurfaceContract, TheScriptedGameShowsEveryViewAsRendered)
{
    const std::vector<View> views = playScript(this->driver, [this](const View& view) { this->expectShown(view); });
    ASSERT_GT(views.size(), 20u);
    EXPECT_TRUE(views.back().at(Control::GamePanel).visible) << "the game went on to its end";
}

TEST(SurfacesAlike, TheScriptedGameRendersTheSameViewsOnTheMemoryAndTheWindow)
{
    MemoryDriver memory;
    WindowDriver window;
    const std::vector<View> inMemory = playScript(memory, [](const View&) {});
    const std::vector<View> onWindow = playScript(window, [](const View&) {});
    ASSERT_EQ(inMemory.size(), onWindow.size());
    for (std::size_t step = 0; step < inMemory.size(); ++step) {
        std::vector<std::string> a, b;
        for (const ControlInfo& info : kControls)
            for (int i = 0; i < info.elements; ++i) {
                a.push_back(elementLine(info.control, i, inMemory[step].at(info.control, i)));
                b.push_back(elementLine(info.control, i, onWindow[step].at(info.control, i)));
            }
        EXPECT_EQ(a, b) << "step " << step;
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
        const auto answer = test::answerNextMessageBox(c.buttons.front(), seen);
        view.prompt = Prompt{++id, PromptKind::Message, "Вы все сделали правильно!", "ПОБЕДА!", c.style};
        surface.apply(view);
        EXPECT_EQ(seen->icon, c.icon) << c.style;
        EXPECT_EQ(seen->text, "Вы все сделали правильно!");
        EXPECT_EQ(seen->title, "ПОБЕДА!");
        QStringList buttons = seen->buttons;
        buttons.sort();
        QStringList expected = c.buttons;
        expected.sort();
        EXPECT_EQ(buttons, expected) << c.style;
    }
}

}  // namespace
}  // namespace zivoka
