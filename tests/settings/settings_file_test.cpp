// SPDX-License-Identifier: MIT
// Reading and writing values.dat.
#include "settings/settings_file.h"

#include "support/printers.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace zivoka {


namespace {

using Bytes = std::vector<unsigned char>;
using test::recordBytes;

struct LoadCase {
    const char* name;
    std::optional<Bytes> file;  // none: no file at all
    Settings before;
    Settings expected;
};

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
    EXPECT_EQ(test::readBytes(path), c.file.value_or(Bytes{})) << "loading never changes the file";
}

const Settings kDefaults{};
const Settings kOther{4, 0, 1, 2};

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
    ASSERT_TRUE(saveSettings(path, {7, 0, 1, 2}));
    EXPECT_EQ(test::readBytes(path), recordBytes(385, {{0, 7}, {128, 0}, {256, 1}, {384, 2}}));
}

TEST(SaveSettings, LeavesEveryOtherByteOfALongerFileAsItWas)
{
    test::TempDir dir;
    const std::string path = dir.file("values.dat");
    Bytes original(1000);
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
    loadSettings(path, settings);
    EXPECT_EQ(settings, kOther);
    EXPECT_FALSE(saveSettings(path, kDefaults));
    EXPECT_FALSE(std::filesystem::exists(dir.file("gone")));
}

}  // namespace
}  // namespace zivoka
