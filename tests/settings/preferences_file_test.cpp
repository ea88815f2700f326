// SPDX-License-Identifier: MIT
// The preferences file: the level kept and read back, what a damaged or
// hostile file gives, what a save does to what stands at its path, two games
// choosing at once, and a folder that refuses.
#include "settings/preferences_file.h"

#include "app/commands.h"
#include "app/start_program.h"
#include "support/seeded_random.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zivoka {
namespace {

namespace fs = std::filesystem;

// The stream is a temporary, so it is flushed and closed before the function returns, and a size
// or content check right after it sees the whole text. A file already at the path is emptied
// first. Nothing reports a failed write.
void writeText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened gives an empty string, not an error.
std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PreferencesFile, EveryLevelIsKeptAndReadBack)
{
    const test::TempDir dir;
    // Neither folder of this path exists yet, so the first save has to make both.
    const std::string state = dir.file("state/zivoka");
    EXPECT_EQ(loadLevel(state), Level::AsSettings) << "no file yet";
    // From the second level on, each save replaces the file of the one before, so both creating
    // and replacing are covered.
    for (const LevelInfo& info : kLevels) {
        ASSERT_EQ(saveLevel(state, info.level), 0) << info.name;
        EXPECT_EQ(loadLevel(state), info.level) << info.name;
    }
    // The mask drops the set-id and sticky bits, which a folder can take from its parent, and
    // leaves the nine access bits to compare with 0700.
    EXPECT_EQ(fs::status(state).permissions() & fs::perms::all, fs::perms::owner_all) << "made for the player alone";
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(state))
        ++files;
    EXPECT_EQ(files, 1u) << "no temporary file is left";
}

TEST(PreferencesFile, ATextThatNamesNoLevelGivesAsSettings)
{
    // The header has to match as a whole line: "zivoka-preferences 12" starts with the accepted
    // text and still gives AsSettings. A CR counts as part of the line end before LF or at the end
    // of the text, but not in the middle. The binary row gives its length, 3, because a string
    // built from the literal alone would end at the leading NUL and repeat the empty row.
    const struct {
        const char* name;
        std::string text;
        Level level;
    } cases[] = {
        {"written", "zivoka-preferences 1\nlevel hard\n", Level::Hard},
        {"no last newline", "zivoka-preferences 1\nlevel easy", Level::Easy},
        {"a line before it", "zivoka-preferences 1\nsomething else\nlevel medium\n", Level::Medium},
        {"empty", "", Level::AsSettings},
        {"no header", "level hard\n", Level::AsSettings},
        {"another version", "zivoka-preferences 2\nlevel hard\n", Level::AsSettings},
        {"a version that begins with ours", "zivoka-preferences 12\nlevel hard\n", Level::AsSettings},
        {"more after the header", "zivoka-preferences 1 beta\nlevel hard\n", Level::AsSettings},
        {"the header alone on a line that never ends", "zivoka-preferences 1", Level::AsSettings},
        {"CR LF line ends", "zivoka-preferences 1\r\nlevel hard\r\n", Level::Hard},
        {"CR LF, a line before it", "zivoka-preferences 1\r\nsomething else\r\nlevel easy\r\n", Level::Easy},
        {"CR LF, no last line end", "zivoka-preferences 1\r\nlevel medium\r", Level::Medium},
        {"a lone CR is no line end", "zivoka-preferences 1\rlevel hard\n", Level::AsSettings},
        {"an unknown level", "zivoka-preferences 1\nlevel impossible\n", Level::AsSettings},
        {"a level with more after it", "zivoka-preferences 1\nlevel hard!\n", Level::AsSettings},
        {"binary", std::string("\0\xff\x01", 3), Level::AsSettings},
    };
    for (const auto& c : cases)
        EXPECT_EQ(levelInText(c.text), c.level) << c.name;
    EXPECT_EQ(levelInText(preferencesText(Level::Medium)), Level::Medium);
}

TEST(PreferencesFile, WhatStandsAtThePathIsReadSafelyAndLeftAsItIs)
{
    const test::TempDir dir;
    const std::string path = dir.file(kPreferencesFileName);
    // Nothing ever writes to this pipe, so a plain blocking open for reading would wait for ever
    // and hang the test.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(loadLevel(dir.path().string()), Level::AsSettings) << "a pipe does not hold up the start";
    // The pipe has to go first: opening it for writing in writeText would block for want of a
    // reader.
    fs::remove(path);
    // The first two lines are valid, so reading just the start of the file would give Hard;
    // AsSettings shows that the length alone rules it out. They take 21 + 11 = 32 bytes, which
    // with 10000 spaces makes the 10032 checked below.
    writeText(path, "zivoka-preferences 1\nlevel hard\n" + std::string(10000, ' '));
    EXPECT_EQ(loadLevel(dir.path().string()), Level::AsSettings) << "a file far longer than ours is not ours";
    EXPECT_EQ(fs::file_size(path), 10032u) << "left as it was";
}

// A save writes a new file beside the old and renames it over: what stood at
// the path is replaced, never written through, so a file elsewhere that a
// link named, or that was a second name of the old file, keeps what it held.
TEST(PreferencesFile, ASaveReplacesWhatStandsAtThePathAndWritesNothingThrough)
{
    const struct {
        const char* name;
        void (*plant)(const fs::path& outside, const fs::path& path);
    } cases[] = {
        {"a link", [](const fs::path& outside, const fs::path& path) { fs::create_symlink(outside, path); }},
        {"a second name", [](const fs::path& outside, const fs::path& path) { fs::create_hard_link(outside, path); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own folder, since neither kind of link can be created over an
        // existing name.
        const test::TempDir dir;
        const fs::path state = dir.path() / "state";
        fs::create_directory(state);
        // It lies in the same temporary folder because a hard link cannot cross file systems.
        const fs::path outside = dir.path() / "outside";
        writeText(outside.string(), "zivoka-preferences 1\nlevel easy\n");
        c.plant(outside, state / kPreferencesFileName);
        ASSERT_EQ(saveLevel(state.string(), Level::Hard), 0);
        // This would hold even if the save had gone through the link, so the two checks after it
        // matter. For the hard link only the last one tells, as that name was never a symlink.
        EXPECT_EQ(loadLevel(state.string()), Level::Hard);
        EXPECT_FALSE(fs::is_symlink(state / kPreferencesFileName));
        EXPECT_EQ(readText(outside.string()), "zivoka-preferences 1\nlevel easy\n") << "the file elsewhere is as it was";
    }
}

TEST(PreferencesFile, TwoGamesChoosingAtOnceLeaveOneChoiceWhole)
{
    const test::TempDir dir;
    const std::string state = dir.path().string();
    // The file has to exist before the fork, or an early read in the loop could find none and give
    // AsSettings.
    ASSERT_EQ(saveLevel(state, Level::Hard), 0);
    // The child leaves through _exit, so it runs no destructors: dir would otherwise delete the
    // folder while the parent still uses it.
    const pid_t other = ::fork();
    if (other == 0) {
        // A save may find the other game's lock held past its patience on a
        // busy machine: it then leaves the file as it was, which is whole too.
        for (int i = 0; i < 300; ++i)
            saveLevel(state, Level::Easy);
        ::_exit(0);
    }
    for (int i = 0; i < 300; ++i) {
        saveLevel(state, Level::Hard);
        // A torn file would not name a level and would read as AsSettings, so either of the two
        // levels means a whole file.
        const Level read = loadLevel(state);
        ASSERT_TRUE(read == Level::Hard || read == Level::Easy) << "a file read half written";
    }
    // The child has to be gone before the folder is listed, or a temporary file of a save still
    // running could be counted as left over.
    int status = 0;
    ::waitpid(other, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const Level last = loadLevel(state);
    EXPECT_TRUE(last == Level::Hard || last == Level::Easy);
    for (const auto& entry : fs::directory_iterator(state))
        EXPECT_EQ(entry.path().filename(), kPreferencesFileName) << "no temporary file is left";
}

TEST(PreferencesFile, TheGameKeepsTheChosenLevelForItsNextRun)
{
    const test::TempDir dir;
    Program program(std::make_unique<SeededRandomSource>(3));
    program.stateDir = dir.file("state");
    chooseLevel(program, Level::Easy);
    EXPECT_EQ(program.level, Level::Easy);
    EXPECT_EQ(program.spoken.text, "Сложность «Лёгкий»: со следующего примера");

    Program next(std::make_unique<SeededRandomSource>(4));
    // Only the folder is handed over, not the level, so Easy can reach this program only through
    // the saved file.
    next.stateDir = program.stateDir;
    const test::CurrentDirectory here(dir.path());
    startProgram(next);
    EXPECT_EQ(next.level, Level::Easy);
}

TEST(PreferencesFile, AFolderThatCannotBeMadeIsSaidAndTheLevelHoldsForTheRun)
{
    const test::TempDir dir;
    // A plain file under the folder's name stops its creation even for root, which permissions
    // would not. Its text is 32 bytes long, the size checked at the end.
    writeText(dir.file("state"), "a file where the folder would be");
    Program program(std::make_unique<SeededRandomSource>(3));
    program.stateDir = dir.file("state");
    chooseLevel(program, Level::Hard);
    // The choice takes effect in memory although it could not be saved.
    EXPECT_EQ(program.level, Level::Hard);
    EXPECT_NE(program.spoken.text.find("Сложность не запомнится до следующего запуска"), std::string::npos)
        << program.spoken.text;
    EXPECT_EQ(fs::file_size(dir.file("state")), 32u) << "what stood there is left as it was";
}

}  // namespace
}  // namespace zivoka
