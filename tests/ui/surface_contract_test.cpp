// SPDX-License-Identifier: MIT
// The same contract, held by the in-memory surface and by the real window.
#include "core/memory_surface.h"
#include "message_box_answerer.h"
#include "support/recording_events.h"
#include "ui/form1.h"
#include "ui/window_surface.h"

#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace zivoka {
namespace {

class MemoryDriver {
public:
    ControlSurface& surface() { return surface_; }
    void click(Control c, int i) { surface_.click(c, i); }
    bool visible(Control c, int i) const { return surface_.visible(c, i); }
    bool enabled(Control c, int i) const { return surface_.enabled(c, i); }
    void answerNext(int answer) { surface_.scriptAnswers({answer}); }

private:
    MemorySurface surface_;
};

class WindowDriver {
public:
    ControlSurface& surface() { return surface_; }
    void click(Control c, int i)
    {
        window_.show();
        QWidget* w = surface_.widget(c, i);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    bool visible(Control c, int i) const { return !surface_.widget(c, i)->isHidden(); }
    bool enabled(Control c, int i) const { return surface_.widget(c, i)->isEnabled(); }
    void answerNext(int answer)
    {
        answer_.emplace(test::answerNextMessageBox(answer == kAnswerYes ? "Да" : answer == kAnswerNo ? "Нет" : "ОК"));
    }

private:
    ui::Form1 window_;
    ui::WindowSurface surface_{window_};
    std::optional<test::MessageBoxAnswer> answer_;
};

template <class Driver>
class SurfaceContract : public ::testing::Test {
protected:
    Driver driver;
    ControlSurface& surface() { return driver.surface(); }
};

using Drivers = ::testing::Types<MemoryDriver, WindowDriver>;
TYPED_TEST_SUITE(SurfaceContract, Drivers);

TYPED_TEST(SurfaceContract, CaptionsReadBackExactly)
{
    const struct {
        Control control;
        int index;
        const char* text;
    } cases[] = {{Control::SlotButton, 0, ">"},     {Control::SlotButton, 9, "B"},
                 {Control::NumberLabel, 4, "-9876"},  {Control::Preview, 5, "X"},
                 {Control::Preview, 0, ""},       {Control::Answer, 0, "10050"},
                 {Control::CountLabel, 0, "Количество чисел (10):"}, {Control::SlotButton, 3, "A & B"}};
    for (const auto& c : cases) {
        this->surface().setCaption(c.control, c.index, c.text);
        EXPECT_EQ(this->surface().caption(c.control, c.index), c.text);
    }
}

TYPED_TEST(SurfaceContract, VisibleAndEnabledAreKeptPerElement)
{
    this->surface().setVisible(Control::SlotButton, 3, false);
    this->surface().setEnabled(Control::OperationButton, 4, false);
    this->surface().setVisible(Control::SettingsPanel, 0, false);
    EXPECT_FALSE(this->driver.visible(Control::SlotButton, 3));
    EXPECT_TRUE(this->driver.visible(Control::SlotButton, 2));
    EXPECT_FALSE(this->driver.enabled(Control::OperationButton, 4));
    EXPECT_TRUE(this->driver.enabled(Control::OperationButton, 5));
    EXPECT_FALSE(this->driver.visible(Control::SettingsPanel, 0));
    this->surface().setVisible(Control::SlotButton, 3, true);
    this->surface().setEnabled(Control::OperationButton, 4, true);
    EXPECT_TRUE(this->driver.visible(Control::SlotButton, 3));
    EXPECT_TRUE(this->driver.enabled(Control::OperationButton, 4));
}

TYPED_TEST(SurfaceContract, ValuesReadBack)
{
    ControlSurface& s = this->surface();
    s.setValue(Control::CountScroll, 0, 8);
    EXPECT_EQ(s.value(Control::CountScroll, 0), 8);
    s.setValue(Control::GroupBox, 0, 1);
    s.setValue(Control::GroupBox, 1, 0);
    EXPECT_EQ(s.value(Control::GroupBox, 0), 1);
    EXPECT_EQ(s.value(Control::GroupBox, 1), 0);
    s.setValue(Control::RangeOption, 1, 1);
    s.setValue(Control::RangeOption, 2, 1);
    EXPECT_EQ(s.value(Control::RangeOption, 1), 0) << "one option of the group at a time";
    EXPECT_EQ(s.value(Control::RangeOption, 2), 1);
}

TYPED_TEST(SurfaceContract, MessageBoxesReturnTheButtonPressed)
{
    const struct {
        int style;
        int answer;
    } cases[] = {{kStyleQuestionYesNo, kAnswerYes}, {kStyleQuestionYesNo, kAnswerNo},
                 {kStyleCritical, kAnswerOk},       {kStyleExclamation, kAnswerOk}};
    for (const auto& c : cases) {
        this->driver.answerNext(c.answer);
        EXPECT_EQ(this->surface().messageBox("Вы уверены?", "Выход", c.style), c.answer) << c.style;
    }
}

TYPED_TEST(SurfaceContract, AClickOnTheSelectedOptionRaisesNoEvent)
{
    test::RecordingEvents recorded;
    this->surface().setEventHandler(&recorded);
    this->surface().setValue(Control::RangeOption, 1, 1);
    recorded.events.clear();
    this->driver.click(Control::RangeOption, 1);
    EXPECT_TRUE(recorded.events.empty());
    this->driver.click(Control::RangeOption, 2);
    EXPECT_EQ(recorded.events, (test::RaisedEvents{{Control::RangeOption, 2}}));
    EXPECT_EQ(this->surface().value(Control::RangeOption, 2), 1);
    EXPECT_EQ(this->surface().value(Control::RangeOption, 1), 0);
}

TEST(WindowMessageBox, StylesGiveTheirIconsAndRussianButtons)
{
    ui::Form1 window;
    ui::WindowSurface surface{window};
    const struct {
        int style;
        QMessageBox::Icon icon;
        QStringList buttons;
    } cases[] = {{kStyleCritical, QMessageBox::Critical, {"ОК"}},
                 {kStyleExclamation, QMessageBox::Warning, {"ОК"}},
                 {kStyleQuestionYesNo, QMessageBox::Question, {"Да", "Нет"}}};
    for (const auto& c : cases) {
        auto seen = std::make_shared<test::SeenMessageBox>();
        const auto answer = test::answerNextMessageBox(c.buttons.front(), seen);
        surface.messageBox("Вы все сделали правильно!", "ПОБЕДА!", c.style);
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
