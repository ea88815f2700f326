// SPDX-License-Identifier: MIT
// The command line's words, and where --config-dir keeps the settings.
#include "app/command_line.h"
#include "app/user_directories.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zivoka {
namespace {

using Action = CommandLine::Action;

// The words come without the program's own name, so an empty list means plain play. The
// --config-dir word only sets a flag beside the action and takes no value: it combines with
// --version, and a name after it is refused while the flag stays set.
TEST(CommandLineWords, EachGivesItsAction)
{
    // The refusal holds the first word that was not accepted: for "-style windows" it is "-style".
    // An empty argument is refused too and leaves an empty refusal, so whether a line was refused
    // is read from the action and not from this text.
    const struct {
        std::vector<std::string> words;
        Action action;
        bool inConfigDirectory;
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
    EXPECT_EQ(refusalText(parseCommandLine({"-reverse"})),
              "zivoka: неизвестный параметр «-reverse»\nПодробнее: zivoka --help\n");
}

TEST(CommandLineWords, ARefusedArgumentIsEchoedWithItsControlCharactersEscaped)
{
    const struct {
        const char* argument;
        const char* shown;
    } cases[] = {
        {"\x1b[2J", "\\e[2J"},
        {"a\x07" "b\tc\rd", "a\\x07b\\x09c\\x0dd"},
        {"\x7f", "\\x7f"},
        {"\xc2\x9b" "31m", "\\u009b31m"},  // the C1 introducer a terminal also acts on
        {"\x9b" "31m", "\\x9b31m"},          // the same byte alone, not UTF-8
        {"\xd0", "\\xd0"},                  // a character cut short
        {"-параметр", "-параметр"},
        {"a\\b «ё» \xc2\xa0€ 😀", "a\\b «ё» \xc2\xa0€ 😀"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printableArgument(c.argument), c.shown) << c.argument;
    // The refusal the player sees goes through the same escaping, so ESC and BEL reach the
    // terminal as printable text.
    EXPECT_EQ(refusalText(parseCommandLine({"\x1b]0;title\x07"})),
              "zivoka: неизвестный параметр «\\e]0;title\\x07»\nПодробнее: zivoka --help\n");
}

TEST(ConfigDirectory, XdgConfigHomeFirstThenHomeAndNeverARelativePath)
{
    // An XDG value gets only /zivoka added, while HOME gets /.config/zivoka. An empty or relative
    // XDG value counts as unset and falls through to HOME; when neither gives an absolute path,
    // the result is empty.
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
    // Entering the directory changes the working directory of the whole process, so the old one is
    // kept to be put back.
    const std::filesystem::path saved = std::filesystem::current_path();
    const std::string xdg = (dir.path() / "config").string();
    EXPECT_EQ(enterConfigDirectory(xdg.c_str(), nullptr), std::nullopt);
    EXPECT_EQ(std::filesystem::current_path(), dir.path() / "config" / "zivoka");
    // Going back before the second half lets the check after the failure show that a failed entry
    // leaves the process where it was.
    std::filesystem::current_path(saved);

    // A plain file stands where a parent directory is needed, so zivoka cannot be created under
    // it. The text that comes back is the reason; an entry that works gives nullopt.
    test::writeBytes((dir.path() / "file").string(), {1});
    const std::string blocked = (dir.path() / "file").string();
    const auto failure = enterConfigDirectory(blocked.c_str(), nullptr);
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find(blocked), std::string::npos);
    EXPECT_EQ(std::filesystem::current_path(), saved);
    // With neither variable there is no directory to enter, and that too is reported as a failure.
    EXPECT_TRUE(enterConfigDirectory(nullptr, nullptr));
}

}  // namespace
}  // namespace zivoka
