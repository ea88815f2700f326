// SPDX-License-Identifier: MIT
// The command line's words, and where --config-dir keeps the settings.
#include "app/command_line.h"
#include "app/user_directories.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace zivoka {
namespace {

using Action = CommandLine::Action;

// Each row is parsed afresh and checked on three things: the action, the directory flag and the
// refused word. The flag is kept apart from the action, so "--config-dir values.dat" is refused
// and still reports the flag as set.
TEST(CommandLineWords, EachGivesItsAction)
{
    const struct {
        std::vector<std::string> words;
        Action action;
        bool inConfigDirectory;
        // The first word not understood: "-style windows" gives "-style", not the value after it.
        const char* refusal;
    } cases[] = {
        {{}, Action::Play, false, ""},
        {{"--config-dir"}, Action::Play, true, ""},
        {{"--help"}, Action::ShowHelp, false, ""},
        {{"-h"}, Action::ShowHelp, false, ""},
        {{"--version"}, Action::ShowVersion, false, ""},
        {{"--config-dir", "--version"}, Action::ShowVersion, true, ""},
        {{"-reverse"}, Action::Refuse, false, "-reverse"},
        {{"-style", "windows"}, Action::Refuse, false, "-style"},
        {{"--config-dir", "values.dat"}, Action::Refuse, true, "values.dat"},
        {{""}, Action::Refuse, false, ""},
    };
    for (const auto& c : cases) {
        const CommandLine line = parseCommandLine(c.words);
        SCOPED_TRACE(testing::PrintToString(c.words));
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.inConfigDirectory, c.inConfigDirectory);
        EXPECT_EQ(line.refusal, c.refusal);
    }
    // The whole text is compared, so the closing newline and the pointer to --help are part of
    // what callers may rely on.
    EXPECT_EQ(refusalText(parseCommandLine({"-reverse"})),
              "zivoka: неизвестный параметр «-reverse»\nПодробнее: zivoka --help\n");
}

TEST(CommandLineWords, ARefusedArgumentIsEchoedWithItsControlCharactersEscaped)
{
    // ESC becomes \e and BEL becomes \x07, while the printable "]0;title" between them stays as
    // typed.
    EXPECT_EQ(refusalText(parseCommandLine({"\x1b]0;title\x07"})),
              "zivoka: неизвестный параметр «\\e]0;title\\x07»\nПодробнее: zivoka --help\n");
}

TEST(ConfigDirectory, XdgConfigHomeFirstThenHomeAndNeverARelativePath)
{
    // An empty or relative XDG_CONFIG_HOME counts as unset and HOME is tried next. With neither
    // usable the result is an empty string, not a path under the current directory.
    const struct {
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/x/config", "/home/p", "/x/config/zivoka"},
        {nullptr, "/home/p", "/home/p/.config/zivoka"},
        {"", "/home/p", "/home/p/.config/zivoka"},
        {"relative/config", "/home/p", "/home/p/.config/zivoka"},
        {nullptr, nullptr, ""},
        {"relative", "also/relative", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(configDirectory(c.xdg, c.home), c.expected) << (c.xdg ? c.xdg : "(unset)");
}

TEST(ConfigDirectory, IsCreatedAndEnteredOrSaysWhyNot)
{
    test::TempDir dir;
    // The working directory belongs to the whole process. It is put back after the successful
    // call, or later tests would run inside a temporary directory.
    const std::filesystem::path saved = std::filesystem::current_path();
    const std::string xdg = (dir.path() / "config").string();
    // nullopt means the directory was entered; otherwise the optional holds the text of the
    // failure.
    EXPECT_EQ(enterConfigDirectory(xdg.c_str(), nullptr), std::nullopt);
    EXPECT_EQ(std::filesystem::current_path(), dir.path() / "config" / "zivoka");
    std::filesystem::current_path(saved);
    for (const auto& made : {dir.path() / "config", dir.path() / "config" / "zivoka"}) {
        struct stat status {};
        ASSERT_EQ(::stat(made.c_str(), &status), 0);
        // The mask drops the file type bits of st_mode and leaves the permissions to compare.
        EXPECT_EQ(status.st_mode & 0777, 0700u) << made << " is the player's alone";
    }

    test::writeBytes((dir.path() / "file").string(), {1});
    // A plain file stands where the parent directory is needed, so zivoka cannot be made below it.
    const std::string blocked = (dir.path() / "file").string();
    const auto failure = enterConfigDirectory(blocked.c_str(), nullptr);
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find(blocked), std::string::npos);
    EXPECT_NE(failure->find("на пути файл, а не каталог"), std::string::npos) << *failure;
    EXPECT_EQ(std::filesystem::current_path(), saved);

    // A variable with controls in it is echoed, never sent to the terminal.
    const std::string hostile = blocked + "/\x1b]0;x\x07\x9b";
    const auto escaped = enterConfigDirectory(hostile.c_str(), nullptr);
    ASSERT_TRUE(escaped);
    EXPECT_NE(escaped->find(blocked + "/\\e]0;x\\x07\\x9b/zivoka"), std::string::npos) << *escaped;
    // find_first_of looks for any one of the three raw bytes, so a single byte left unescaped
    // fails the check.
    EXPECT_EQ(escaped->find_first_of("\x1b\x07\x9b"), std::string::npos) << *escaped;
    EXPECT_TRUE(enterConfigDirectory(nullptr, nullptr));
}

}  // namespace
}  // namespace zivoka
