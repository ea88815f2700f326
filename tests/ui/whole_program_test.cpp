// SPDX-License-Identifier: MIT
// What only the real window does: its close box and the exit question
// closing it, and every obstacle at values.dat met by the real program.
#include "core/memory_surface.h"
#include "app/start_program.h"
#include "message_box_answerer.h"
#include "support/printers.h"
#include "settings/settings_file.h"
#include "support/replay.h"
#include "support/temp_dir.h"
#include "ui/game_window.h"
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

// Drives the assembled program through real widgets: clicks go to the window, the router carries
// them to the program, and the checks read the window, the program's settings or values.dat. Both
// suites share this fixture, whose temporary directory stands in for the game's working directory.
// Members are built in declaration order, so the window must precede the surface made from it, and
// the program and surface must precede the router. The second suite skips the common start,
// because its obstacle has to be in place first.
class WholeProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::CurrentDirectory here(dir.path());
        router.start();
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
    bool toolbar(int button) { return click(Control::Toolbar, button); }
    // Reads only the widget's own hidden flag, so it can be true while a hidden parent keeps the
    // widget off the screen; click() asks isVisible(), which counts the parents too.
    bool shown(Control control, int index = 0) { return !surface.widget(control, index)->isHidden(); }
    bool enabled(Control control, int index = 0) { return surface.widget(control, index)->isEnabled(); }
    std::string settingsFile() const { return dir.file("values.dat"); }

    test::TempDir dir;
    ui::GameWindow window;
    ui::WindowSurface surface{window};
    Program program{std::make_unique<FreshRandomSource>()};
    EventRouter router{program, surface};
};

TEST_F(WholeProgram, TheWindowClosesOnlyWhenTheExitQuestionIsAnsweredYes)
{
    {
        // The answer is set up before the click because the question is asked and settled while
        // the click is handled. The braces end this answer's lifetime before the next one is made.
        const auto no = test::answerNextMessageBox("Нет");
        ASSERT_TRUE(toolbar(indexOf(ToolbarButton::Exit)));
        EXPECT_FALSE(window.programEnded());
        EXPECT_TRUE(window.isVisible());
    }
    const auto yes = test::answerNextMessageBox("Да");
    ASSERT_TRUE(toolbar(indexOf(ToolbarButton::Exit)));
    EXPECT_TRUE(window.programEnded());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(WholeProgram, TheCloseBoxEndsWithoutAQuestion)
{
    // Filled in if a box appears, so a title still empty after the close shows that none did.
    auto seen = std::make_shared<test::SeenMessageBox>();
    const auto answer = test::answerNextMessageBox("Нет", seen);
    toolbar(indexOf(ToolbarButton::Settings));
    click(Control::RangeOption, 0);
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(window.programEnded());
    EXPECT_TRUE(seen->title.isEmpty()) << "no message box was shown";
    // The changed range was not saved, so the file must still hold no bytes. It must exist as
    // well, since file_size throws for a missing path.
    EXPECT_EQ(std::filesystem::file_size(settingsFile()), 0u);
}

}  // namespace
}  // namespace zivoka

namespace zivoka {
namespace {

// Whatever stands at values.dat, the game starts and plays, and leaves it
// exactly as it was unless the player saves.
struct FileObstacle {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture and get the path as
    // their argument.
    void (*make)(const std::string& path);
    Settings expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const FileObstacle& obstacle, std::ostream* out)
{
    *out << obstacle.name;
}

class SettingsFileOnTheRealProgram : public WholeProgram, public ::testing::WithParamInterface<FileObstacle> {
protected:
    // Empty on purpose: the inherited version would start the game before the test has put its
    // obstacle at values.dat.
    void SetUp() override {}
};

// What a path holds, to compare before and after: the bytes of a file, or what else it is.
std::string fingerprint(const std::string& path)
{
    namespace fs = std::filesystem;
    // symlink_status does not follow a link; status would report a dangling one as not found.
    const fs::file_status status = fs::symlink_status(path);
    // exists does follow the link, so a write through the dangling link that creates its target
    // changes the fingerprint.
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
    // Taken before the start, so that a write during start-up is caught too.
    const std::string before = fingerprint(settingsFile());
    {
        test::CurrentDirectory here(dir.path());
        router.start();
    }
    EXPECT_EQ(program.settings, obstacle.expected);
    ASSERT_TRUE(toolbar(indexOf(ToolbarButton::Start)));
    const auto answer = test::answerNextMessageBox("ОК");
    const test::ReplayClicks clicks{[this](int slot) { return click(Control::SlotButton, slot); },
                                    [this](int k) { return click(Control::OperationButton, k); }};
    EXPECT_EQ(test::replayExample(program, clicks).problem, "");
    toolbar(indexOf(ToolbarButton::Settings));
    click(Control::GroupBox, 1);
    toolbar(indexOf(ToolbarButton::Help));
    EXPECT_EQ(fingerprint(settingsFile()), before);
}

// Records lie 128 bytes apart, one setting at the start of each. With 384 bytes the offsets 0, 128
// and 256 give 4, 0 and 1, while the fourth, at 384, is past the end and is expected as 1. One
// more byte, as in out_of_range, brings it in, and there all four values are refused for the
// defaults.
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
