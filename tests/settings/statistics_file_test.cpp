// SPDX-License-Identifier: MIT
// The statistics file: what it keeps, what a hostile file gives, and what a
// crash between the write and the rename leaves.
#include "settings/statistics_file.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

namespace zivoka {
namespace {

Statistics someGames()
{
    Statistics s;
    recordVerdict(s, 5, true);
    recordVerdict(s, 5, true);
    recordVerdict(s, 5, false);
    recordVerdict(s, 5, true);
    recordVerdict(s, 10, false);
    return s;
}

TEST(StatisticsRecord, CountsVictoriesErrorsAndRuns)
{
    const Statistics s = someGames();
    EXPECT_EQ(s.byCount[5], (CountStatistics{4, 3, 1, 1, 2}));
    EXPECT_EQ(s.byCount[10], (CountStatistics{1, 0, 1, 0, 0}));
    EXPECT_EQ(s.byCount[3], CountStatistics{});
}

TEST(StatisticsFile, WhatIsSavedLoadsBack)
{
    test::TempDir dir;
    const std::string state = (dir.path() / "state" / "zivoka").string();
    ASSERT_TRUE(saveStatistics(state, someGames()));
    EXPECT_EQ(loadStatistics(state), someGames());
    struct stat status {};
    ASSERT_EQ(::stat((state + "/statistics").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u) << "the record is the player's own";
}

TEST(StatisticsFile, AHostileFileStartsFromZero)
{
    const std::string good = statisticsText(someGames());
    std::string inconsistent = good;
    inconsistent.replace(inconsistent.find("\n5 4 3 1 1 2"), 12, "\n5 4 9 1 1 2");
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"short", good.substr(0, good.size() / 2)},
        {"another header", "zivoka-statistics 2" + good.substr(good.find('\n'))},
        {"a negative count", std::string(good).replace(good.find("\n5 4"), 4, "\n5 -4")},
        {"beyond 32 bits", std::string(good).replace(good.find("\n5 4"), 4, "\n5 99999999999")},
        {"a letter in a count", std::string(good).replace(good.find("\n5 4"), 4, "\n5 4x")},
        {"a count missing", std::string(good).replace(good.find("\n5 4"), 4, "\n5")},
        {"more victories than finished", inconsistent},
        {"a line too many", good + "11 0 0 0 0 0\n"},
        {"binary noise", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10)},
        {"counts out of order", std::string(good).replace(good.find("\n3 "), 3, "\n4 ")},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        test::writeBytes(dir.file("statistics"), std::vector<unsigned char>(c.text.begin(), c.text.end()));
        EXPECT_EQ(loadStatistics(dir.path().string()), Statistics{}) << c.name;
    }
}

TEST(StatisticsFile, WhatStandsAtItsPathIsNeitherFollowedNorWaitedOn)
{
    test::TempDir dir;
    const std::string path = dir.file("statistics");
    const std::string elsewhere = dir.file("elsewhere");
    const std::string text = statisticsText(someGames());
    test::writeBytes(elsewhere, std::vector<unsigned char>(text.begin(), text.end()));
    std::filesystem::create_symlink(elsewhere, path);
    EXPECT_EQ(loadStatistics(dir.path().string()), Statistics{}) << "a link is not read";
    std::filesystem::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(loadStatistics(dir.path().string()), Statistics{}) << "a pipe is not waited on";
    std::filesystem::remove(path);
    test::writeBytes(path, std::vector<unsigned char>(100000, '1'));
    EXPECT_EQ(loadStatistics(dir.path().string()), Statistics{}) << "a huge file is not a record";
}

TEST(StatisticsFile, ACrashBeforeTheRenameLeavesTheOldRecordWhole)
{
    test::TempDir dir;
    Statistics older;
    recordVerdict(older, 4, true);
    ASSERT_TRUE(saveStatistics(dir.path().string(), older));
    // What a crash between the write and the rename leaves: a new file, half written.
    const std::string half = statisticsText(someGames()).substr(0, 30);
    test::writeBytes(dir.file("statistics.new"), std::vector<unsigned char>(half.begin(), half.end()));
    EXPECT_EQ(loadStatistics(dir.path().string()), older) << "only the last game is lost";
    ASSERT_TRUE(saveStatistics(dir.path().string(), someGames())) << "and the next save goes through";
    EXPECT_EQ(loadStatistics(dir.path().string()), someGames());
    EXPECT_FALSE(std::filesystem::exists(dir.file("statistics.new")));
}

TEST(StatisticsFile, ALinkAtTheNewFilesNameStopsTheSave)
{
    test::TempDir dir;
    const std::string victim = dir.file("victim");
    test::writeBytes(victim, {'x'});
    std::filesystem::create_symlink(victim, dir.file("statistics.new"));
    EXPECT_FALSE(saveStatistics(dir.path().string(), someGames()));
    EXPECT_EQ(test::readBytes(victim), std::vector<unsigned char>{'x'});
}

}  // namespace
}  // namespace zivoka
