// SPDX-License-Identifier: MIT
// The whole program on the real window, driven only through its widgets:
// the settings panel, the toolbar, the exit question and a game to its end.
#include "core/memory_surface.h"
#include "app/start_program.h"
#include "message_box_answerer.h"
#include "support/printers.h"
#include "settings/settings_file.h"
#include "support/replay.h"
#include "support/temp_dir.h"
#include "ui/form1.h"
#include "ui/window_surface.h"
#include "app/event_router.h"
#include "app/navigation.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace zivoka {
namespace {

class WholeProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        surface.setEventHandler(&router);
        test::CurrentDirectory here(dir.path());
        startProgram(program);
    }

    // A player's click: only on a control that is shown and enabled.
    bool click(QWidget* w)
    {
        if (w == nullptr || !w->isVisible() || !w->isEnabled())
            return false;
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        return true;
    }
    bool click(Control control, int index = 0) { return click(surface.widget(control, index)); }
    bool toolbar(int button) { return click(Control::Toolbar1, button); }
    bool shown(Control control, int index = 0) { return !surface.widget(control, index)->isHidden(); }
    bool enabled(Control control, int index = 0) { return surface.widget(control, index)->isEnabled(); }
    std::string settingsFile() const { return dir.file("values.dat"); }

    test::TempDir dir;
    ui::Form1 window;
    ui::WindowSurface surface{window};
    Program program{surface, std::make_unique<ClockRandomSource>()};
    EventRouter router{program};
};

TEST_F(WholeProgram, TheSettingsPanelOpensOnTheSavedSettingsWithNothingToSave)
{
    test::writeBytes(settingsFile(), test::recordBytes(385, {{0, 6}, {128, 1}, {256, 1}, {384, 2}}));
    test::CurrentDirectory here(dir.path());
    startProgram(program);
    for (int opening = 0; opening < 2; ++opening) {
        ASSERT_TRUE(toolbar(indexOf(ToolbarButton::Settings)));
        EXPECT_TRUE(shown(Control::Frame2));
        EXPECT_FALSE(enabled(Control::Command1)) << "opening " << opening;
        EXPECT_EQ(surface.value(Control::HScroll1, 0), 6);
        EXPECT_EQ(surface.value(Control::Check2, 0), 1);
        EXPECT_EQ(surface.value(Control::Check2, 1), 1) << "setting the first box must not clear the second";
        EXPECT_EQ(surface.value(Control::Option1, 2), 1);
        EXPECT_EQ(surface.caption(Control::Label1, 0), "Количество чисел (6):");
        EXPECT_EQ(program.settings, (Settings{6, 1, 1, 2}));
    }
}

TEST_F(WholeProgram, ScrollingToEightTakesEffectWithoutSaving)
{
    toolbar(indexOf(ToolbarButton::Settings));
    auto* scroll = qobject_cast<QScrollBar*>(surface.widget(Control::HScroll1));
    for (int step = 5; step < 8; ++step)
        QTest::keyClick(scroll, Qt::Key_Right);
    EXPECT_EQ(surface.caption(Control::Label1, 0), "Количество чисел (8):");
    EXPECT_TRUE(enabled(Control::Command1));
    ASSERT_TRUE(toolbar(indexOf(ToolbarButton::Start)));
    for (int slot = 0; slot < 10; ++slot)
        EXPECT_EQ(shown(Control::Command2, slot), slot < 8) << slot;
    EXPECT_EQ(std::filesystem::file_size(settingsFile()), 0u);
}

TEST_F(WholeProgram, WithBothGroupsOffOnlyAdditionsAndSubtractionsAreUsed)
{
    toolbar(indexOf(ToolbarButton::Settings));
    click(Control::Check2, 0);  // multiplication and division off
    click(Control::Check2, 1);  // roots on …
    click(Control::Check2, 1);  // … and off again
    EXPECT_EQ(program.settings.mulDivEnabled, 0);
    EXPECT_EQ(program.settings.rootPowEnabled, 0);
    ASSERT_TRUE(toolbar(indexOf(ToolbarButton::Start)));
    for (int k = 2; k < 6; ++k) {
        EXPECT_FALSE(shown(Control::Command3, k)) << k;
        EXPECT_FALSE(shown(Control::Label14, k)) << k;
    }
    for (int example = 0; example < 30; ++example) {
        for (const ChainStep& step : program.chain)
            ASSERT_TRUE(!step.operation || infoOf(*step.operation).group == OperationGroup::Always);
        ASSERT_TRUE(click(Control::Command4));
    }
}

TEST_F(WholeProgram, SavingWritesWhatTheNextStartReads)
{
    toolbar(indexOf(ToolbarButton::Settings));
    click(Control::Option1, 0);
    click(Control::Check2, 1);
    ASSERT_TRUE(click(Control::Command1));
    EXPECT_FALSE(enabled(Control::Command1));

    MemorySurface nextRun;
    Program next{nextRun, std::make_unique<ClockRandomSource>()};
    test::CurrentDirectory here(dir.path());
    startProgram(next);
    EXPECT_EQ(next.settings, (Settings{5, 1, 1, 0}));
}

TEST_F(WholeProgram, AFailedSaveIsReportedAndCanBeTriedAgain)
{
    std::filesystem::remove(settingsFile());
    std::filesystem::create_directory(settingsFile());
    toolbar(indexOf(ToolbarButton::Settings));
    click(Control::Option1, 2);
    auto seen = std::make_shared<test::SeenMessageBox>();
    const auto answer = test::answerNextMessageBox("ОК", seen);
    ASSERT_TRUE(click(Control::Command1));
    EXPECT_EQ(seen->text, "Не удалось записать настройки в файл values.dat.");
    EXPECT_EQ(seen->title, "Настройки");
    EXPECT_EQ(seen->icon, QMessageBox::Critical);
    EXPECT_TRUE(enabled(Control::Command1));
}

TEST_F(WholeProgram, HelpInTheMiddleOfAnExampleThenStartGivesANewOne)
{
    toolbar(indexOf(ToolbarButton::Start));
    click(Control::Command2, 1);
    const auto values = program.state.values;
    ASSERT_TRUE(toolbar(indexOf(ToolbarButton::Help)));
    EXPECT_TRUE(shown(Control::Frame3));
    EXPECT_FALSE(shown(Control::Frame1));
    ASSERT_TRUE(toolbar(indexOf(ToolbarButton::Start)));
    EXPECT_TRUE(shown(Control::Frame1));
    EXPECT_NE(program.state.values, values);
    EXPECT_EQ(surface.caption(Control::Command2, 1), ">");
}

TEST_F(WholeProgram, ExitAnsweredNoLeavesEverythingAsItWas)
{
    toolbar(indexOf(ToolbarButton::Start));
    click(Control::Command2, 0);
    const std::string answer = surface.caption(Control::Label11, 0);
    auto seen = std::make_shared<test::SeenMessageBox>();
    const auto no = test::answerNextMessageBox("Нет", seen);
    ASSERT_TRUE(toolbar(indexOf(ToolbarButton::Exit)));
    EXPECT_EQ(seen->text, "Вы уверены?");
    EXPECT_EQ(seen->title, "Выход");
    EXPECT_EQ(seen->icon, QMessageBox::Question);
    EXPECT_FALSE(window.programEnded());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(shown(Control::Frame1));
    EXPECT_EQ(surface.caption(Control::Command2, 0), "A");
    EXPECT_EQ(surface.caption(Control::Label11, 0), answer);
}

TEST_F(WholeProgram, ExitAnsweredYesAfterAnUnsavedChangeLeavesTheFileAlone)
{
    test::writeBytes(settingsFile(), test::recordBytes(400, {{0, 4}, {128, 0}, {256, 1}, {384, 0}}, 0x5A));
    const auto bytes = test::readBytes(settingsFile());
    toolbar(indexOf(ToolbarButton::Settings));
    click(Control::Option1, 1);
    const auto answer = test::answerNextMessageBox("Да");
    ASSERT_TRUE(toolbar(indexOf(ToolbarButton::Exit)));
    EXPECT_TRUE(window.programEnded());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(test::readBytes(settingsFile()), bytes);
}

TEST_F(WholeProgram, TheCloseBoxEndsWithoutAQuestion)
{
    auto seen = std::make_shared<test::SeenMessageBox>();
    const auto answer = test::answerNextMessageBox("Нет", seen);
    toolbar(indexOf(ToolbarButton::Settings));
    click(Control::Option1, 0);
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(window.programEnded());
    EXPECT_TRUE(seen->title.isEmpty()) << "no message box was shown";
    EXPECT_EQ(std::filesystem::file_size(settingsFile()), 0u);
}

TEST_F(WholeProgram, AGamePlayedThroughTheWidgetsEndsInVictory)
{
    const test::ReplayClicks clicks{[this](int slot) { return click(Control::Command2, slot); },
                                    [this](int k) { return click(Control::Command3, k); }};
    for (const Settings& settings : {Settings{10, 1, 1, 2}, Settings{3, 0, 0, 0}, Settings{6, 1, 0, 1}}) {
        program.settings = settings;
        ASSERT_TRUE(toolbar(indexOf(ToolbarButton::Start)));
        auto seen = std::make_shared<test::SeenMessageBox>();
        const auto answer = test::answerNextMessageBox("ОК", seen);
        ASSERT_EQ(test::replayExample(program, clicks).problem, "");
        EXPECT_EQ(seen->title, "ПОБЕДА!");
        EXPECT_EQ(seen->text, "Вы все сделали правильно!");
        EXPECT_EQ(seen->icon, QMessageBox::Warning);
        for (int slot = 0; slot < settings.numberCount; ++slot) {
            EXPECT_TRUE(shown(Control::Command2, slot)) << "a fresh example";
            EXPECT_EQ(surface.caption(Control::Command2, slot), ">");
        }
    }
}

}  // namespace
}  // namespace zivoka

namespace zivoka {
namespace {

// Whatever stands at values.dat, the game starts and plays, and leaves it
// exactly as it was unless the player saves.
struct FileObstacle {
    const char* name;
    void (*make)(const std::string& path);
    Settings expected;
};

class SettingsFileOnTheRealProgram : public WholeProgram, public ::testing::WithParamInterface<FileObstacle> {
protected:
    void SetUp() override { surface.setEventHandler(&router); }
};

// What a path holds, to compare before and after: the bytes of a file, or what else it is.
std::string fingerprint(const std::string& path)
{
    namespace fs = std::filesystem;
    const fs::file_status status = fs::symlink_status(path);
    if (fs::is_symlink(status))
        return "link to " + fs::read_symlink(path).string() + (fs::exists(path) ? " (target exists)" : "");
    if (fs::is_directory(status))
        return "directory";
    const auto bytes = test::readBytes(path);
    return "file " + std::string(bytes.begin(), bytes.end());
}

TEST_P(SettingsFileOnTheRealProgram, StartsPlaysAndLeavesTheFileAlone)
{
    const FileObstacle& obstacle = GetParam();
    obstacle.make(settingsFile());
    const std::string before = fingerprint(settingsFile());
    {
        test::CurrentDirectory here(dir.path());
        startProgram(program);
    }
    EXPECT_EQ(program.settings, obstacle.expected);
    ASSERT_TRUE(toolbar(indexOf(ToolbarButton::Start)));
    const auto answer = test::answerNextMessageBox("ОК");
    const test::ReplayClicks clicks{[this](int slot) { return click(Control::Command2, slot); },
                                    [this](int k) { return click(Control::Command3, k); }};
    EXPECT_EQ(test::replayExample(program, clicks).problem, "");
    toolbar(indexOf(ToolbarButton::Settings));
    click(Control::Check2, 1);
    toolbar(indexOf(ToolbarButton::Help));
    EXPECT_EQ(fingerprint(settingsFile()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, SettingsFileOnTheRealProgram,
    ::testing::Values(
        FileObstacle{"empty", [](const std::string& p) { test::writeBytes(p, {}); }, Settings{}},
        FileObstacle{"one_byte", [](const std::string& p) { test::writeBytes(p, {9}); }, Settings{9, 1, 0, 1}},
        FileObstacle{"three_records", [](const std::string& p) { test::writeBytes(p, test::recordBytes(384, {{0, 4}, {128, 0}, {256, 1}})); },
                     Settings{4, 0, 1, 1}},
        FileObstacle{"ten_megabytes",
                     [](const std::string& p) { test::writeBytes(p, test::recordBytes(10 << 20, {{0, 10}, {128, 1}, {256, 1}, {384, 2}}, 0x77)); },
                     Settings{10, 1, 1, 2}},
        FileObstacle{"out_of_range", [](const std::string& p) { test::writeBytes(p, test::recordBytes(385, {{0, 200}, {128, 5}, {256, 9}, {384, 7}})); },
                     Settings{}},
        FileObstacle{"directory", [](const std::string& p) { std::filesystem::create_directory(p); }, Settings{}},
        FileObstacle{"dangling_link", [](const std::string& p) { std::filesystem::create_symlink(p + ".gone", p); },
                     Settings{}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace zivoka
