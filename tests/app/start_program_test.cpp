// SPDX-License-Identifier: MIT
// Start-up: the data directory, the settings read, the window on its intro screen.
#include "app/start_program.h"
#include "app/event_router.h"

#include "core/memory_surface.h"
#include "settings/settings_file.h"
#include "support/scripted_random.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zivoka {
namespace {

using test::CurrentDirectory;
using test::TempDir;

// Starts the program through the router in a temporary directory and checks what the start leaves
// behind: settings, data directory, files and panels. The data directory is taken from the current
// directory at the moment of start(), so each test enters its own directory first, in an inner
// block that ends before the checks. The router is built from program and surface and therefore
// has to be declared after them.
class StartProgramTest : public ::testing::Test {
protected:
    MemorySurface surface;
    Program program{std::make_unique<test::ScriptedRandom>()};
    EventRouter router{program, surface};
    TempDir dir;
};

TEST_F(StartProgramTest, WithoutASettingsFileOpensOnTheIntroScreenWithDefaults)
{
    // Each field differs from its default (5, 1, 0, 1), so a start that left the settings alone
    // would fail every check on them.
    program.settings = {9, 0, 1, 2};
    {
        CurrentDirectory here(dir.path());
        router.start();
    }
    EXPECT_EQ(program.dataDir, dir.path().string() + "/");
    EXPECT_EQ(program.settings.numberCount, 5);
    EXPECT_EQ(program.settings.mulDivEnabled, 1);
    EXPECT_EQ(program.settings.rootPowEnabled, 0);
    EXPECT_EQ(program.settings.rangeIndex, 1);
    EXPECT_TRUE(std::filesystem::exists(dir.file("values.dat")));
    // The start creates the file but writes no defaults into it.
    EXPECT_EQ(std::filesystem::file_size(dir.file("values.dat")), 0u);
    EXPECT_FALSE(surface.visible(Control::GamePanel));
    EXPECT_FALSE(surface.visible(Control::SettingsPanel));
    EXPECT_FALSE(surface.visible(Control::HelpPanel));
    EXPECT_EQ(surface.windowShownCount(), 1);
    EXPECT_FALSE(surface.ended());
}

TEST_F(StartProgramTest, ReadsTheSettingsFileOfTheStartingDirectory)
{
    // One byte for each setting, 128 bytes apart; the last is at offset 384, which makes the
    // record 385 bytes long. The values 7, 0, 1, 2 all differ from the defaults, so none can pass
    // without being read.
    test::writeBytes(dir.file("values.dat"), test::recordBytes(385, {{0, 7}, {128, 0}, {256, 1}, {384, 2}}));
    {
        CurrentDirectory here(dir.path());
        router.start();
    }
    EXPECT_EQ(program.settings.numberCount, 7);
    EXPECT_EQ(program.settings.mulDivEnabled, 0);
    EXPECT_EQ(program.settings.rootPowEnabled, 1);
    EXPECT_EQ(program.settings.rangeIndex, 2);
}

TEST_F(StartProgramTest, ClearsWhatAKilledSaveLeftInTheStateDirectory)
{
    const std::filesystem::path state = dir.path() / "state";
    std::filesystem::create_directory(state);
    test::writeBytes((state / "statistics.new-k1lled00").string(), {'z'});
    // Has to be set before start(), which is when the leftover is cleared.
    program.stateDir = state.string();
    {
        CurrentDirectory here(dir.path());
        router.start();
    }
    EXPECT_FALSE(std::filesystem::exists(state / "statistics.new-k1lled00"));
}

TEST_F(StartProgramTest, TheDataDirectoryStaysWhereTheProgramStarted)
{
    TempDir elsewhere;
    {
        CurrentDirectory here(dir.path());
        router.start();
    }
    // Lives to the end of the test, so the save below runs in the other directory and a relative
    // path would put values.dat there. Declared after elsewhere, it is destroyed before it.
    CurrentDirectory moved(elsewhere.path());
    program.settings.numberCount = 9;
    ASSERT_TRUE(saveSettings(program.settingsPath(), program.settings));
    // The count is the record's first byte.
    EXPECT_EQ(test::readBytes(dir.file("values.dat")).at(0), 9);
    EXPECT_FALSE(std::filesystem::exists(elsewhere.file("values.dat")));
}

TEST(DataDir, ARootGetsOneMoreSeparator)
{
    // The separator is added without looking for one already there, so "/" becomes "//".
    EXPECT_EQ(dataDirFrom("/"), "//");
    EXPECT_EQ(dataDirFrom("/home/player"), "/home/player/");
}

}  // namespace
}  // namespace zivoka
