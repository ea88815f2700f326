// SPDX-License-Identifier: MIT
// Reading and writing values.dat.
#include "settings/settings_file.h"

#include "support/printers.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <optional>

namespace zivoka {


namespace {

using Bytes = std::vector<unsigned char>;
using test::recordBytes;

// The settings before loading are part of the case because a record the file does not reach keeps
// its earlier value, while one that is out of range takes the default.
struct LoadCase {
    const char* name;
    // An empty value and empty Bytes are different cases: no file, and a file of length zero.
    std::optional<Bytes> file;  // none: no file at all
    Settings before;
    Settings expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in a failure instead of
// the raw bytes.
void PrintTo(const LoadCase& c, std::ostream* out)
{
    *out << c.name;
}

class LoadSettings : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadSettings, ReadsEachRecordThatTheFileHolds)
{
    const LoadCase& c = GetParam();
    test::TempDir dir;
    const std::string path = dir.file("values.dat");
    if (c.file)
        test::writeBytes(path, *c.file);

    Settings settings = c.before;
    loadSettings(path, settings);

    EXPECT_EQ(settings, c.expected);
    ASSERT_TRUE(std::filesystem::exists(path)) << "an absent file is created";
    // For an absent file the comparison is with no bytes at all, so the file that loading creates
    // must be empty.
    EXPECT_EQ(test::readBytes(path), c.file.value_or(Bytes{})) << "loading never changes the file";
}

const Settings kDefaults{};
// Its first, third and fourth values differ from the defaults, so a kept value can be told from a
// defaulted one.
const Settings kOther{4, 0, 1, 2};

// The records start at offsets 0, 128, 256 and 384, so 385 bytes is the shortest file that holds
// all four. With 384 bytes the fourth is just past the end, and the 2 of kOther stays. With 11, 2,
// 255 and 3 every value is out of range and the defaults replace kOther. A first value of 2 alone
// becomes 5, and the other three are still read.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, LoadSettings,
    ::testing::Values(
        LoadCase{"absent", std::nullopt, kOther, kOther},
        LoadCase{"empty", Bytes{}, kDefaults, kDefaults},
        LoadCase{"one_byte", Bytes{8}, kOther, {8, 0, 1, 2}},
        LoadCase{"two_hundred_bytes", recordBytes(200, {{0, 7}, {128, 0}}), kDefaults, {7, 0, 0, 1}},
        LoadCase{"record_four_just_beyond_the_end", recordBytes(384, {{0, 3}, {128, 1}, {256, 1}}), kOther,
                 {3, 1, 1, 2}},
        LoadCase{"exactly_385_bytes", recordBytes(385, {{0, 7}, {128, 0}, {256, 1}, {384, 2}}), kDefaults,
                 {7, 0, 1, 2}},
        LoadCase{"padding_bytes_are_ignored",
                 recordBytes(512, {{0, 10}, {128, 1}, {256, 0}, {384, 0}}, 0xEE),
                 kDefaults, {10, 1, 0, 0}},
        LoadCase{"out_of_range_bytes_take_the_defaults",
                 recordBytes(385, {{0, 11}, {128, 2}, {256, 255}, {384, 3}}), kOther, kDefaults},
        LoadCase{"too_few_numbers_takes_the_default", recordBytes(385, {{0, 2}, {128, 1}, {256, 1}, {384, 0}}),
                 kOther, {5, 1, 1, 0}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SaveSettings, WritesOnlyTheFirstByteOfEachRecord)
{
    test::TempDir dir;
    const std::string path = dir.file("values.dat");
    // No file exists yet, so this save also has to create it.
    ASSERT_TRUE(saveSettings(path, {7, 0, 1, 2}));
    EXPECT_EQ(test::readBytes(path), recordBytes(385, {{0, 7}, {128, 0}, {256, 1}, {384, 2}}));
}

TEST(SaveSettings, LeavesEveryOtherByteOfALongerFileAsItWas)
{
    test::TempDir dir;
    const std::string path = dir.file("values.dat");
    Bytes original(1000);
    // As 7 is odd, any 256 bytes in a row all differ, so a byte moved by a small distance shows.
    // The four record positions start as 3, 131, 3 and 131, none of which equals the value saved
    // there.
    for (std::size_t i = 0; i < original.size(); ++i)
        original[i] = static_cast<unsigned char>(i * 7 + 3);
    test::writeBytes(path, original);

    ASSERT_TRUE(saveSettings(path, {9, 1, 0, 0}));

    Bytes expected = original;
    expected[0] = 9;
    expected[128] = 1;
    expected[256] = 0;
    expected[384] = 0;
    EXPECT_EQ(test::readBytes(path), expected);
}

TEST(SaveSettings, FillsTheGapAfterAShortFileWithZeros)
{
    test::TempDir dir;
    const std::string path = dir.file("values.dat");
    test::writeBytes(path, Bytes(200, 0xAB));

    ASSERT_TRUE(saveSettings(path, {6, 1, 1, 1}));

    // Of the four records, those at 0 and 128 fall inside the old 200 bytes and replace an 0xAB
    // each. Those at 256 and 384 lie beyond, so the file grows to 385 bytes with zeros between
    // them.
    Bytes expected(385, 0);
    std::fill(expected.begin(), expected.begin() + 200, 0xAB);
    expected[0] = 6;
    expected[128] = 1;
    expected[256] = 1;
    expected[384] = 1;
    EXPECT_EQ(test::readBytes(path), expected);
}

TEST(SaveSettings, WhatIsSavedLoadsBack)
{
    test::TempDir dir;
    const std::string path = dir.file("values.dat");
    // Three of these values differ from the defaults that loaded starts with, so a load that read
    // nothing would fail the comparison.
    const Settings saved{10, 0, 1, 0};
    ASSERT_TRUE(saveSettings(path, saved));
    Settings loaded;
    loadSettings(path, loaded);
    EXPECT_EQ(loaded, saved);
}

// Tests run as root in CI, where permissions stop nothing: a directory of
// that name and a dangling link stop root too.
TEST(SettingsFileObstacles, ADirectoryNamedValuesDatKeepsTheSettingsAndRefusesToSave)
{
    test::TempDir dir;
    const std::string path = dir.file("values.dat");
    std::filesystem::create_directory(path);

    Settings settings = kOther;
    loadSettings(path, settings);
    EXPECT_EQ(settings, kOther);
    EXPECT_FALSE(saveSettings(path, kDefaults));
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST(SettingsFileObstacles, ADanglingLinkCreatesNothingWhereItPoints)
{
    test::TempDir dir;
    const std::string path = dir.file("values.dat");
    const std::string target = dir.file("elsewhere.dat");
    // Opening such a link with O_CREAT alone would create the file it names. Loading creates an
    // absent file too, so both calls are tried before the target is looked for.
    std::filesystem::create_symlink(target, path);

    Settings settings = kOther;
    loadSettings(path, settings);
    EXPECT_EQ(settings, kOther);
    EXPECT_FALSE(saveSettings(path, kDefaults));
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST(SettingsFileObstacles, AMissingDirectoryIsNotCreated)
{
    test::TempDir dir;
    const std::string path = dir.file("gone/values.dat");
    Settings settings = kOther;
    // Loading creates a missing file, but not the folder it would be in.
    loadSettings(path, settings);
    EXPECT_EQ(settings, kOther);
    EXPECT_FALSE(saveSettings(path, kDefaults));
    EXPECT_FALSE(std::filesystem::exists(dir.file("gone")));
}

// What a link at values.dat points to, and what loading and saving make of it:
// a hard link's second name is someone else's file as much as a link's target.
enum class LinkTarget { RegularFile, Device, Nothing, SecondName };

struct LinkCase {
    const char* name;
    LinkTarget target;
    // Saving needs no such flag, because it is refused for every target.
    bool loads;  // whether loading reads the settings through it
};

void PrintTo(const LinkCase& c, std::ostream* out)
{
    *out << c.name;
}

class SettingsFileLinks : public ::testing::TestWithParam<LinkCase> {};

TEST_P(SettingsFileLinks, ASaveNeverWritesThroughALink)
{
    const LinkCase& c = GetParam();
    test::TempDir dir;
    const std::string path = dir.file("values.dat");
    // The save below tries 3, 1, 1, 0, so a write through the link would change three of the four
    // records.
    const Bytes original = recordBytes(600, {{0, 7}, {128, 0}, {256, 1}, {384, 2}}, 0x41);
    std::string target = dir.file("someone-elses-file");
    // For Nothing the target is left uncreated, which is what makes the link dangle.
    if (c.target == LinkTarget::RegularFile || c.target == LinkTarget::SecondName)
        test::writeBytes(target, original);
    else if (c.target == LinkTarget::Device)
        target = "/dev/zero";
    // A hard link needs an existing target, so the file has to be written before this.
    if (c.target == LinkTarget::SecondName)
        std::filesystem::create_hard_link(target, path);
    else
        std::filesystem::create_symlink(target, path);

    Settings settings = kOther;
    loadSettings(path, settings);
    // Reading /dev/zero would turn the third value of kOther from 1 to 0, so an unchanged kOther
    // shows that nothing was taken from the device.
    const Settings expected = c.loads ? Settings{7, 0, 1, 2} : kOther;
    EXPECT_EQ(settings, expected);
    EXPECT_FALSE(saveSettings(path, {3, 1, 1, 0}));
    EXPECT_EQ(std::filesystem::is_symlink(path), c.target != LinkTarget::SecondName) << "the link stays as it was";
    // The device is left out because reading /dev/zero to its end would never finish.
    if (c.target == LinkTarget::RegularFile || c.target == LinkTarget::SecondName) {
        EXPECT_EQ(test::readBytes(target), original) << "the file it points to is untouched";
    }
    if (c.target == LinkTarget::Nothing) {
        EXPECT_FALSE(std::filesystem::exists(target)) << "nothing is created where it points";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, SettingsFileLinks,
    ::testing::Values(LinkCase{"to_a_regular_file", LinkTarget::RegularFile, true},
                      LinkCase{"to_a_device", LinkTarget::Device, false},
                      LinkCase{"dangling", LinkTarget::Nothing, false},
                      LinkCase{"hard_link", LinkTarget::SecondName, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SettingsFileObstacles, APipeAtThePathNeitherBlocksNorTakesTheSettings)
{
    test::TempDir dir;
    const std::string path = dir.file("values.dat");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    Settings settings = kOther;
    loadSettings(path, settings);  // would hang in open() without O_NONBLOCK
    EXPECT_EQ(settings, kOther);
    EXPECT_FALSE(saveSettings(path, kDefaults));
    // lstat looks at the path itself, so this shows the pipe was not replaced by a regular file.
    struct stat status {};
    ASSERT_EQ(::lstat(path.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// Anyone who can read the file can hold its lock, another user among them:
// the game reads the settings as they stand and refuses to save, never waits.
TEST(SettingsFileObstacles, ALockHeldElsewhereIsNeverWaitedOn)
{
    test::TempDir dir;
    const std::string path = dir.file("values.dat");
    test::writeBytes(path, recordBytes(385, {{0, 7}, {128, 0}, {256, 1}, {384, 2}}));
    // A flock lock belongs to the open file description, so this descriptor conflicts with the
    // ones that loading and saving open, even within one process. Read access is enough for an
    // exclusive lock.
    const int holder = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    ::alarm(30);  // a game that waits on the lock waits for ever
    Settings settings = kOther;
    loadSettings(path, settings);
    // The result is kept and checked later, so that the alarm, whose signal would end the whole
    // test program, is switched off first.
    const bool saved = saveSettings(path, {3, 1, 1, 0});
    ::alarm(0);
    EXPECT_EQ(settings, (Settings{7, 0, 1, 2}));
    EXPECT_FALSE(saved);
    ::close(holder);
    EXPECT_TRUE(saveSettings(path, {3, 1, 1, 0})) << "and saves once it is free";
}

TEST(SettingsFileObstacles, ASaveKeepsTheFileItselfInAReadOnlyDirectory)
{
    test::TempDir dir;
    const std::string path = dir.file("values.dat");
    test::writeBytes(path, Bytes(10, 0x11));
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    // Without write permission no name can be added or replaced in the folder, while the file
    // inside can still be written. Root is not held by this, so the inode comparison below is what
    // catches a replacement there.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);

    const bool saved = saveSettings(path, {4, 0, 0, 2});

    // Permissions come back before any check that can end the test, so that the temporary folder
    // can be removed even after a failure.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
    ASSERT_TRUE(saved) << "no temporary file is needed beside it";
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    // Renaming a new file over the old one would change the inode number.
    EXPECT_EQ(after.st_ino, before.st_ino) << "the same file, not a replacement";
    // Only the first 10 bytes existed. Apart from the four records, they keep 0x11 and the rest up
    // to 385 is zeros.
    Bytes expected(385, 0);
    std::fill(expected.begin(), expected.begin() + 10, 0x11);
    expected[0] = 4;
    expected[128] = 0;
    expected[256] = 0;
    expected[384] = 2;
    EXPECT_EQ(test::readBytes(path), expected);
}

}  // namespace
}  // namespace zivoka
