// SPDX-License-Identifier: MIT
// The statistics file: what it keeps, what a damaged or hostile file gives,
// what hostile state directories do to a save, and what a crash leaves.
#include "settings/statistics_file.h"
#include "settings/statistics_text.h"

#include "settings/file_lock.h"
#include "support/printers.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zivoka {
namespace {

namespace fs = std::filesystem;

// For the count 5 these are two victories, a defeat and a victory: 4 finished, 3 won, 1 lost, a
// current run of 1 and a longest run of 2. The count 10 has a single defeat. Cases below rely on
// exactly these numbers.
const std::vector<Verdict> kSomeVerdicts = {{5, true}, {5, true}, {5, false}, {5, true}, {10, false}};

Statistics someGames()
{
    Statistics s;
    recordVerdicts(s, kSomeVerdicts);
    return s;
}

// someGames() with one count's record gone.
Statistics someGamesWithout(int count)
{
    Statistics s = someGames();
    // Zeros are also what a count without a valid line loads as, so this is the expected result
    // when a line is rejected or lost.
    s.byCount[static_cast<std::size_t>(count)] = {};
    return s;
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    // Only the first match is replaced, so callers begin the pattern with a newline to tie it to
    // the start of a line. A pattern that is not found throws, so a case whose damage no longer
    // fits the text fails instead of testing an undamaged record.
    return text.replace(text.find(from), from.size(), to);
}

void writeText(const std::string& path, const std::string& text)
{
    test::writeBytes(path, std::vector<unsigned char>(text.begin(), text.end()));
}

std::string readText(const std::string& path)
{
    const std::vector<unsigned char> bytes = test::readBytes(path);
    return {bytes.begin(), bytes.end()};
}

// The text with every line ended as another system's editor saves it.
std::string withCrLf(const std::string& text)
{
    std::string out;
    for (char c : text)
        out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

// The names a save's temporary files leave in the directory, directories aside.
std::vector<std::string> leftTemporaries(const fs::path& dir)
{
    std::vector<std::string> left;
    // With an error code the iterator does not throw but starts at its end, so a directory that
    // does not exist gives an empty list.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(dir, error))
        if (isStatisticsTemporaryName(entry.path().filename().string()) && !entry.is_directory())
            left.push_back(entry.path().filename().string());
    return left;
}

TEST(StatisticsRecord, CountsVictoriesErrorsAndRuns)
{
    const Statistics s = someGames();
    EXPECT_EQ(s.byCount[5], (CountStatistics{4, 3, 1, 1, 2}));
    EXPECT_EQ(s.byCount[10], (CountStatistics{1, 0, 1, 0, 0}));
    EXPECT_EQ(s.byCount[3], CountStatistics{});
}

TEST(StatisticsRecord, ACountAtItsLargestStaysThereInsteadOfWrapping)
{
    constexpr std::uint32_t kMax = std::numeric_limits<std::uint32_t>::max();
    Statistics s;
    // Victories and errors add up to the finished games here. Once finished cannot grow, a further
    // verdict changes nothing, runs included: counting a victory alone would break that sum.
    s.byCount[6] = {kMax, kMax - 1, 1, 7, 9};
    recordVerdict(s, 6, true);
    recordVerdict(s, 6, false);
    EXPECT_EQ(s.byCount[6], (CountStatistics{kMax, kMax - 1, 1, 7, 9}));
    EXPECT_EQ(parseStatistics(statisticsText(s)), s) << "the record still reads back whole";
}

TEST(StatisticsFile, WhatIsAddedLoadsBack)
{
    test::TempDir dir;
    const std::string state = (dir.path() / "state" / "zivoka").string();
    ::umask(022);
    const StatisticsSave save = addVerdicts(state, kSomeVerdicts);
    ASSERT_TRUE(save.record) << save.path << ": " << save.error;
    EXPECT_EQ(*save.record, someGames());
    EXPECT_EQ(loadStatistics(state), someGames());
    EXPECT_EQ(readText(state + "/statistics"), statisticsText(someGames()));
    struct stat status {};
    ASSERT_EQ(::stat((state + "/statistics").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u) << "the record is the player's own";
    for (const std::string& made : {(dir.path() / "state").string(), state}) {
        ASSERT_EQ(::stat(made.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u) << made << ": no one else can even hold its lock";
    }
}

TEST(StatisticsFile, VerdictsAreAddedToTheFileAsItIsOnDisk)
{
    test::TempDir dir;
    const std::string state = dir.path().string();
    ASSERT_TRUE(addVerdicts(state, kSomeVerdicts).record);
    // Another game, started before these verdicts, adds its own: both count.
    const StatisticsSave other = addVerdicts(state, {{5, true}, {3, false}});
    ASSERT_TRUE(other.record);
    // The expected record carries on from the first save: the count 5 goes from {4, 3, 1, 1, 2} to
    // {5, 4, 1, 2, 2}, as the new victory extends the current run from 1 to 2. Had the second save
    // started from an empty record, it would hold one game for that count.
    Statistics both = someGames();
    recordVerdicts(both, {{5, true}, {3, false}});
    EXPECT_EQ(*other.record, both);
    EXPECT_EQ(loadStatistics(state), both);
}

TEST(StatisticsFile, ADamagedFileKeepsEveryWholeLine)
{
    const std::string good = statisticsText(someGames());
    // A line that was cut at the end of the file can still read as a
    // record: "10 12 11 1 1 10 0" cut to "10 12 11 1 1 10 ".
    const std::string withTen = replaced(good, "\n10 1 0 1 0 0 0\n", "\n10 12 11 1 1 10 0\n");
    const struct {
        const char* name;
        std::string text;
        Statistics expected;
    } cases[] = {
        {"whole", good, someGames()},
        {"empty", "", {}},
        {"another header", "zivoka-statistics 5" + good.substr(good.find('\n')), {}},
        {"binary noise", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10), {}},
        {"a negative count", replaced(good, "\n5 4", "\n5 -4"), someGamesWithout(5)},
        {"beyond 32 bits", replaced(good, "\n5 4", "\n5 4294967296"), someGamesWithout(5)},
        {"a letter in a count", replaced(good, "\n5 4", "\n5 4x"), someGamesWithout(5)},
        {"a count missing", replaced(good, "\n5 4", "\n5"), someGamesWithout(5)},
        {"more victories than finished", replaced(good, "\n5 4 3 1 1 2", "\n5 4 9 1 1 2"), someGamesWithout(5)},
        {"a count of numbers the game has not", good + "11 0 0 0 0 0 0\n", someGames()},
        {"a second record for a count", good + "5 9 9 0 9 9 0\n", someGames()},
        {"CR LF line ends", withCrLf(good), someGames()},
        {"CR LF on one line only", replaced(good, "\n5 4 3 1 1 2 0\n", "\n5 4 3 1 1 2 0\r\n"), someGames()},
        {"CR LF, cut just before the LF", withCrLf(good).substr(0, withCrLf(good).size() - 1), someGamesWithout(10)},
        {"a line lost", replaced(good, "\n5 4 3 1 1 2 0\n", "\n"), someGamesWithout(5)},
        {"cut in the middle of a line", good.substr(0, good.size() - 4), someGamesWithout(10)},
        {"cut just before a line's end", withTen.substr(0, withTen.size() - 2), someGamesWithout(10)},
        {"cut at a line's end, the end itself lost", good.substr(0, good.size() - 1), someGamesWithout(10)},
        {"the largest counts", replaced(good, "\n7 0 0 0 0 0", "\n7 4294967295 4294967295 0 0 0"),
         [] {
             Statistics s = someGames();
             s.byCount[7] = {4294967295u, 4294967295u, 0, 0, 0};
             return s;
         }()},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        writeText(dir.file("statistics"), c.text);
        EXPECT_EQ(loadStatistics(dir.path().string()), c.expected) << c.name;
    }
    Statistics ten = someGames();
    ten.byCount[10] = {12, 11, 1, 1, 10};
    EXPECT_EQ(parseStatistics(withTen), ten) << "the line before the cut, whole";
}

// A file the first version wrote reads whole, and the next save writes it
// over in the new version's text: nothing is lost, nothing is kept aside.
TEST(StatisticsFile, AFileOfTheFirstVersionIsReadAndWrittenOverWithNoLoss)
{
    test::TempDir dir;
    const std::string firstVersion = "zivoka-statistics 1\n3 0 0 0 0 0\n4 0 0 0 0 0\n5 4 3 1 1 2\n6 0 0 0 0 0\n"
                                     "7 0 0 0 0 0\n8 0 0 0 0 0\n9 0 0 0 0 0\n10 1 0 1 0 0\n";
    writeText(dir.file("statistics"), firstVersion);
    EXPECT_EQ(loadStatistics(dir.path().string()), someGames());
    EXPECT_EQ(firstVersionText(someGames()), firstVersion);
    const StatisticsSave save = addVerdicts(dir.path().string(), {{5, true, true}});
    ASSERT_TRUE(save.record);
    EXPECT_EQ(save.keptAside, "") << "the old version's file is its record";
    Statistics expected = someGames();
    expected.byCount[5].secondTries = 1;
    EXPECT_EQ(*save.record, expected);
    EXPECT_EQ(readText(dir.file("statistics")), statisticsText(expected));
    EXPECT_EQ(readText(dir.file("statistics")).substr(0, 20), "zivoka-statistics 4\n");
}

// The second version, without the days, reads whole too, and is written
// over in the third; the days it gains come after the counts.
TEST(StatisticsFile, AFileOfTheSecondVersionIsReadAndWrittenOverWithItsDays)
{
    test::TempDir dir;
    const std::string secondVersion = "zivoka-statistics 2\n3 0 0 0 0 0 0\n4 0 0 0 0 0 0\n5 4 3 1 1 2 0\n6 0 0 0 0 0 0\n"
                                      "7 0 0 0 0 0 0\n8 0 0 0 0 0 0\n9 0 0 0 0 0 0\n10 1 0 1 0 0 0\n";
    writeText(dir.file("statistics"), secondVersion);
    EXPECT_EQ(loadStatistics(dir.path().string()), someGames());
    EXPECT_EQ(secondVersionText(someGames()), secondVersion);
    Verdict dayWin{5, true};
    dayWin.day = DayVerdict{20819, 1, true, 9};
    const StatisticsSave save = addVerdicts(dir.path().string(), {dayWin});
    ASSERT_TRUE(save.record);
    EXPECT_EQ(save.keptAside, "");
    EXPECT_EQ(save.record->days, (std::vector<DayRecord>{{20819, 0b010, true, 9}}));
    const std::string written = readText(dir.file("statistics"));
    EXPECT_EQ(written.substr(0, 20), "zivoka-statistics 4\n");
    EXPECT_NE(written.find("\n5 5 4 1 2 2 0\n"), std::string::npos) << written;
    EXPECT_EQ(written.substr(written.size() - 21), "\nday 20819 2 1 9 0 0\n");
    EXPECT_EQ(loadStatistics(dir.path().string()), *save.record) << "read back as written";
}

// The third version, whose days say nothing of solutions shown or second
// tries, reads whole and is written over in the fourth with nothing lost; a
// day's win after its solution was shown, or on a second try, is kept as such.
TEST(StatisticsFile, AFileOfTheThirdVersionIsReadAndWrittenOverWithItsDaysWhole)
{
    test::TempDir dir;
    const std::string thirdVersion = "zivoka-statistics 3\n3 0 0 0 0 0 0\n4 0 0 0 0 0 0\n5 4 3 1 1 2 0\n6 0 0 0 0 0 0\n"
                                     "7 0 0 0 0 0 0\n8 0 0 0 0 0 0\n9 0 0 0 0 0 0\n10 1 0 1 0 0 0\n"
                                     "day 20818 7 1 14\nday 20819 1 0 3\n";
    Statistics old = someGames();
    old.days = {{20818, kAllThreeSolved, true, 14}, {20819, 0b001, false, 3}};
    writeText(dir.file("statistics"), thirdVersion);
    EXPECT_EQ(loadStatistics(dir.path().string()), old);
    EXPECT_EQ(thirdVersionText(old), thirdVersion);
    Verdict shown{5, true};
    shown.day = DayVerdict{20819, 1, false, 4, true, false};
    Verdict secondTry{5, true, true};
    secondTry.day = DayVerdict{20819, 2, false, 5, false, true};
    const StatisticsSave save = addVerdicts(dir.path().string(), {shown, secondTry});
    ASSERT_TRUE(save.record);
    EXPECT_EQ(save.keptAside, "") << "the old version's file is its record";
    EXPECT_EQ(save.record->days,
              (std::vector<DayRecord>{{20818, kAllThreeSolved, true, 14, 0, 0}, {20819, kAllThreeSolved, false, 12, 0b010, 0b100}}));
    const std::string written = readText(dir.file("statistics"));
    EXPECT_EQ(written.substr(0, 20), "zivoka-statistics 4\n");
    EXPECT_NE(written.find("\nday 20818 7 1 14 0 0\nday 20819 7 0 12 2 4\n"), std::string::npos) << written;
    EXPECT_EQ(loadStatistics(dir.path().string()), *save.record) << "read back as written";
}

// A file whose lines end in CR LF, as an editor of another system saves it,
// reads as written in each version: its figures go on from where they were,
// and the file as it stood is kept aside at the next save, byte for byte.
TEST(StatisticsFile, AFileWithCrLfLineEndsReadsAsWritten)
{
    Statistics withDays = someGames();
    withDays.days = {{20818, kAllThreeSolved, true, 14}, {20819, 0b011, false, 9}};
    Statistics withShown = withDays;
    withShown.days.back().shown = 0b010;
    withShown.days.front().secondTries = 0b101;
    const struct {
        const char* name;
        std::string text;
        Statistics reads;
    } cases[] = {
        {"the first version", firstVersionText(someGames()), someGames()},
        {"the second version", secondVersionText(someGames()), someGames()},
        {"the third version, with days", thirdVersionText(withDays), withDays},
        {"the fourth version, with solutions shown and second tries", statisticsText(withShown), withShown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const std::string crlf = withCrLf(c.text);
        writeText(dir.file("statistics"), crlf);
        EXPECT_EQ(loadStatistics(dir.path().string()), c.reads);
        EXPECT_EQ(readText(dir.file("statistics")), crlf) << "reading changes nothing";
        const StatisticsSave save = addVerdicts(dir.path().string(), {{5, false}});
        ASSERT_TRUE(save.record) << save.path << ": " << save.error;
        Statistics expected = c.reads;
        recordVerdict(expected, 5, false);
        EXPECT_EQ(*save.record, expected) << "the figures go on, they do not restart";
        EXPECT_EQ(save.record->byCount[5].finished, 5u);
        EXPECT_EQ(readText(dir.file("statistics")), statisticsText(expected));
        ASSERT_FALSE(save.keptAside.empty());
        EXPECT_EQ(readText(save.keptAside), crlf);
    }
}

// A day's line written twice (a file joined from two copies, or edited):
// the day counts once, by its first line, as a count's record does.
TEST(StatisticsFile, ADayWrittenTwiceCountsOnce)
{
    Statistics oneDay = someGames();
    oneDay.days = {{20818, kAllThreeSolved, false, 14}, {20819, 0b001, false, 3}};
    const std::string text = statisticsText(oneDay);
    const std::string first = "day 20819 1 0 3 0 0\n";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"the same line again", text + first},
        {"the same day, more solved", text + "day 20819 7 1 30 4 2\n"},
        {"the day again before the one after it", replaced(text, "day 20819", "day 20818 3 1 99 0 0\nday 20819")},
        {"three times", text + first + first},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseStatistics(c.text), oneDay);
        test::TempDir dir;
        writeText(dir.file("statistics"), c.text);
        Verdict win{4, true};
        win.day = DayVerdict{20819, 1, false, 5};
        const StatisticsSave save = addVerdicts(dir.path().string(), {win});
        ASSERT_TRUE(save.record);
        EXPECT_EQ(save.record->days, (std::vector<DayRecord>{{20818, kAllThreeSolved, false, 14}, {20819, 0b011, false, 8}}))
            << "the day once, the new example added to it";
        EXPECT_EQ(parseStatistics(readText(dir.file("statistics"))), *save.record) << "and written once";
        EXPECT_FALSE(save.keptAside.empty()) << "the file as it was is the player's to look at";
    }
}

// Two games on one day, each solving some of its examples, make the day
// whole in the file; a day line that does not read is the player's to keep.
TEST(StatisticsFile, TwoGamesMakeOneDayWholeAndADamagedDayLineIsKeptAside)
{
    test::TempDir dir;
    const auto dayWin = [](int grade, std::uint32_t moves) {
        Verdict verdict{4, true};
        verdict.day = DayVerdict{20819, grade, false, moves};
        return verdict;
    };
    ASSERT_TRUE(addVerdicts(dir.path().string(), {dayWin(0, 3)}).record);
    const StatisticsSave other = addVerdicts(dir.path().string(), {dayWin(2, 4), dayWin(0, 7), dayWin(1, 5)});
    ASSERT_TRUE(other.record);
    EXPECT_EQ(other.record->days, (std::vector<DayRecord>{{20819, kAllThreeSolved, false, 12}}))
        << "the easy one counted once, as the first game solved it";
    EXPECT_EQ(other.record->byCount[4].victories, 4u) << "every win counts for its count";

    for (const char* bad : {"day 20819 8 0 1 0 0", "day 20819 0 0 1 0 0", "day 20819 7 2 1 0 0", "day x 7 0 1 0 0",
                            "day 20819 7 0 1 0", "day 20819 7 0 1 0 0 0",
                            // the third version's line, in a file of the fourth
                            "day 20819 7 0 1",
                            // a solution shown or a second try on a grade not solved, or on none of the three
                            "day 20819 1 0 1 2 0", "day 20819 3 0 1 0 4", "day 20819 7 0 1 8 0", "day 20819 7 0 1 0 x"}) {
        SCOPED_TRACE(bad);
        const std::string text = statisticsText(*other.record) + bad + "\n";
        EXPECT_EQ(parseStatistics(text), *other.record) << "the line is not read";
        writeText(dir.file("statistics"), text);
        const StatisticsSave save = addVerdicts(dir.path().string(), {{5, true}});
        ASSERT_TRUE(save.record);
        EXPECT_FALSE(save.keptAside.empty()) << "nor lost";
        EXPECT_EQ(readText(save.keptAside), text);
        for (const auto& entry : fs::directory_iterator(dir.path()))
            if (entry.path().filename().string().rfind("statistics.damaged", 0) == 0)
                fs::remove(entry.path());
        writeText(dir.file("statistics"), statisticsText(*other.record));
    }
}

// The run of days: whole days in a row, up to today or, while today's are
// still open, up to yesterday; a missed day ends it; a day after today (a
// clock set back) is in no run that ends today but stays in the longest.
TEST(StatisticsRecord, TheRunOfDaysEndsTodayOrYesterday)
{
    const auto days = [](std::initializer_list<DayRecord> list) {
        Statistics s;
        s.days = list;
        return s;
    };
    constexpr std::int32_t today = 20819;
    const DayRecord whole{0, kAllThreeSolved, false, 9};
    const auto on = [&](std::int32_t day, std::uint8_t solved = kAllThreeSolved, bool hinted = false) {
        return DayRecord{day, solved, hinted, whole.moves};
    };
    const struct {
        const char* name;
        Statistics statistics;
        DayStreak streak;
    } cases[] = {
        {"nothing yet", days({}), {0, 0, 0}},
        {"three days up to today", days({on(today - 2), on(today - 1), on(today)}), {3, 3, 0}},
        {"today still open", days({on(today - 2), on(today - 1), on(today, 0b011)}), {2, 2, 0}},
        {"yesterday missed", days({on(today - 3), on(today - 2), on(today)}), {1, 2, 0}},
        {"two days missed before today", days({on(today - 4), on(today - 3)}), {0, 2, 0}},
        {"a day with a hint counts", days({on(today - 1, kAllThreeSolved, true), on(today)}), {2, 2, 1}},
        {"a day half solved breaks the run", days({on(today - 2), on(today - 1, 0b101), on(today)}), {1, 1, 0}},
        {"the clock set back", days({on(today - 1), on(today), on(today + 5), on(today + 6), on(today + 7)}), {2, 3, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dayStreakOf(c.statistics, today), c.streak) << c.name;
}

TEST(StatisticsRecord, ADaysExampleCountsOnceAndTheOldestDaysGo)
{
    Statistics s;
    recordDay(s, {100, 0, false, 5});
    recordDay(s, {100, 0, true, 8});
    EXPECT_EQ(s.days, (std::vector<DayRecord>{{100, 0b001, false, 5}})) << "solved again, it counts no more";
    recordDay(s, {99, 2, true, 4});
    EXPECT_EQ(s.days.front(), (DayRecord{99, 0b100, true, 4})) << "kept in the order of the days";
    for (std::int32_t day = 200; s.days.size() < kDaysKept; ++day)
        recordDay(s, {day, 1, false, 1});
    recordDay(s, {100000, 1, false, 1});
    EXPECT_EQ(s.days.size(), kDaysKept);
    EXPECT_EQ(s.days.front().day, 100) << "the oldest day went";
    EXPECT_EQ(s.days.back().day, 100000);
}

// A day is hinted once a hint was shown on any of its three, in whichever
// order they were solved; solving one again adds nothing to it.
TEST(StatisticsRecord, AHintOnAnyOfADaysThreeMarksTheDay)
{
    const struct {
        const char* name;
        std::vector<std::pair<int, bool>> solved;  // the grade, and whether a hint was shown
        bool hinted;
    } cases[] = {
        {"none", {{0, false}, {1, false}, {2, false}}, false},
        {"the first, then two without", {{0, true}, {1, false}, {2, false}}, true},
        {"the middle one", {{0, false}, {1, true}, {2, false}}, true},
        {"the last one", {{2, false}, {0, false}, {1, true}}, true},
        {"one solved again after a hint", {{0, false}, {0, true}, {1, false}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Statistics s;
        for (const auto& [grade, hinted] : c.solved) {
            Verdict win{4, true};
            win.day = DayVerdict{20819, grade, hinted, 3};
            recordVerdicts(s, {win});
        }
        ASSERT_EQ(s.days.size(), 1u);
        EXPECT_EQ(s.days[0].hinted, c.hinted);
        EXPECT_EQ(parseStatistics(statisticsText(s)), s) << "and so it is written";
    }
}

// A lost example won when taken back counts once, as a win on a second try:
// no victory, no longer run, and never more of them than the errors.
TEST(StatisticsRecord, AWinOnASecondTryIsNoFreshWin)
{
    Statistics s;
    recordVerdicts(s, {{5, true}, {5, false}});
    const CountStatistics before = s.byCount[5];
    recordVerdict(s, 5, true, true);
    CountStatistics expected = before;
    expected.secondTries = 1;
    EXPECT_EQ(s.byCount[5], expected);
    recordVerdict(s, 5, true, true);
    EXPECT_EQ(s.byCount[5].secondTries, 1u) << "one error, one second try at most";
    recordVerdict(s, 5, false, true);
    EXPECT_EQ(s.byCount[5], expected) << "a second try lost again is the loss counted already";
}

TEST(StatisticsFile, WhatStandsAtItsPathIsNeitherFollowedNorWaitedOn)
{
    test::TempDir dir;
    const std::string path = dir.file("statistics");
    const std::string elsewhere = dir.file("elsewhere");
    // The link leads to a valid record, so a load that followed it would return someGames() and
    // not an empty result.
    writeText(elsewhere, statisticsText(someGames()));
    fs::create_symlink(elsewhere, path);
    EXPECT_EQ(loadStatistics(dir.path().string()), Statistics{}) << "a link is not read";
    fs::remove(path);
    // Nobody writes to the pipe, so a load that opened it in blocking mode would hang the test
    // here.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(loadStatistics(dir.path().string()), Statistics{}) << "a pipe is not waited on";
    fs::remove(path);
    test::writeBytes(path, std::vector<unsigned char>(100000, '1'));
    EXPECT_EQ(loadStatistics(dir.path().string()), Statistics{}) << "a huge file is not a record";
}

// A file that holds more than its record: what read is counted, and the file
// as it was stays beside the new record, byte for byte, under a name that
// nothing else stood at.
TEST(StatisticsFile, AFileHoldingMoreThanItsRecordIsKeptAsideNotOverwritten)
{
    const std::string good = statisticsText(someGames());
    const std::string sevenMore = [&] {
        Statistics s = someGames();
        recordVerdicts(s, {{7, true}, {7, true}, {7, false}, {7, true}, {7, true}, {7, true}, {7, true}});
        return statisticsText(s);
    }();
    const struct {
        const char* name;
        std::string text;
        Statistics reads;
    } cases[] = {
        {"10 MB of junk after the record", sevenMore + std::string(10'000'000, 'j'), parseStatistics(sevenMore)},
        {"4 KB of zero bytes after the record", sevenMore + std::string(4096, '\0'), parseStatistics(sevenMore)},
        {"another version's record", "zivoka-statistics 5" + good.substr(good.find('\n')), {}},
        {"a line that does not read", replaced(good, "\n5 4", "\n5 4x"), someGamesWithout(5)},
        {"a second record for a count", good + "5 9 9 0 9 9 0\n", someGames()},
        {"cut in the middle of a line", good.substr(0, good.size() - 4), someGamesWithout(10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        writeText(dir.file("statistics"), c.text);
        writeText(dir.file("statistics.damaged"), "an earlier one");
        const StatisticsSave save = addVerdicts(dir.path().string(), {{3, true}});
        ASSERT_TRUE(save.record) << save.path << ": " << save.error;
        Statistics expected = c.reads;
        recordVerdict(expected, 3, true);
        EXPECT_EQ(*save.record, expected) << "every line that read is counted";
        EXPECT_EQ(readText(dir.file("statistics")), statisticsText(expected));
        EXPECT_EQ(save.keptAside, dir.file("statistics.damaged-2"));
        EXPECT_TRUE(readText(dir.file("statistics.damaged-2")) == c.text) << "the file as it was, kept whole";
        EXPECT_EQ(readText(dir.file("statistics.damaged")), "an earlier one") << "and nothing else replaced";

        const StatisticsSave next = addVerdicts(dir.path().string(), {{3, false}});
        ASSERT_TRUE(next.record);
        EXPECT_EQ(next.keptAside, "") << "the new record is whole: nothing more to keep aside";
        EXPECT_FALSE(fs::exists(dir.file("statistics.damaged-3")));
    }
}

// Another game, or anyone who can open the directory, holding the lock.
TEST(StatisticsFile, ALockHeldElsewhereIsNotWaitedOnAndNothingChanges)
{
    test::TempDir dir;
    const std::string state = dir.path().string();
    ASSERT_TRUE(addVerdicts(state, kSomeVerdicts).record);
    const int holder = ::open(state.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    ::alarm(30);  // a save that waits on the lock would wait for ever
    const StatisticsSave blocked = addVerdicts(state, {{3, true}});
    ::alarm(0);
    EXPECT_FALSE(blocked.record);
    EXPECT_EQ(blocked.error, EWOULDBLOCK);
    EXPECT_EQ(blocked.path, state);
    EXPECT_EQ(loadStatistics(state), someGames()) << "the record as it was";

    ::close(holder);
    const StatisticsSave freed = addVerdicts(state, {{3, true}});
    ASSERT_TRUE(freed.record);
    EXPECT_EQ(freed.record->byCount[3].finished, 1u);
}

// Another game's save holds the lock a few milliseconds: a save tries again
// for its patience, 50 ms of the clock unless it is given another, and takes
// the lock once it is free within it.
TEST(StatisticsFile, ALockHeldElsewhereIsTriedAgainForThePatience)
{
    using Clock = std::chrono::steady_clock;
    test::TempDir dir;
    const std::string state = dir.path().string();
    const int holder = ::open(state.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    ::alarm(30);  // a patience read as seconds would wait for minutes
    Clock::time_point start = Clock::now();
    EXPECT_EQ(addVerdicts(state, {{3, true}}).error, EWOULDBLOCK);
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(50)) << "the game's own patience";
    const int other = ::open(state.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    start = Clock::now();
    EXPECT_EQ(lockWithinPatience(other, LOCK_EX, std::chrono::milliseconds(200)), EWOULDBLOCK);
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(200)) << "a patience given";
    ::close(other);
    ::alarm(0);

    // Freed while a save waits on it: the save takes it and goes through.
    std::thread release([holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ::close(holder);
    });
    const StatisticsSave taken = addVerdicts(state, {{3, true}}, std::chrono::seconds(60));
    release.join();
    ASSERT_TRUE(taken.record) << taken.path << ": " << taken.error;
    EXPECT_EQ(taken.record->byCount[3].finished, 1u);
}

// A state directory made hostile, and what a save must come to there: the
// verdicts kept, or the error and the path that stood in the way. A file
// outside the directory never changes.
struct HostileState {
    const char* name;
    // Runs once the state directory and the outside file exist, just before the save. It may
    // replace the directory itself, as the last case does.
    std::function<void(const fs::path& state, const std::string& outside)> plant;
    int error;                  // 0: the verdicts are kept
    const char* blockedAt = "";  // the path's last part, where they are not
};

TEST(StatisticsFile, HostileStateDirectoriesKeepTheVerdictsOrSayWhy)
{
    const HostileState cases[] = {
        {"nothing there yet", [](const fs::path&, const std::string&) {}, 0},
        {"a link at the old temporary name",
         [](const fs::path& state, const std::string& outside) { fs::create_symlink(outside, state / "statistics.new"); },
         0},
        {"a hard link at the old temporary name",
         [](const fs::path& state, const std::string& outside) { fs::create_hard_link(outside, state / "statistics.new"); },
         0},
        {"a directory at the old temporary name",
         [](const fs::path& state, const std::string&) { fs::create_directory(state / "statistics.new"); }, 0},
        {"a temporary file a killed save left",
         [](const fs::path& state, const std::string&) { writeText((state / "statistics.new-k1lled00").string(), "zivoka"); },
         0},
        {"a directory at the record's name",
         [](const fs::path& state, const std::string&) { fs::create_directory(state / "statistics"); }, EISDIR,
         "statistics"},
        {"a link at the record's name",
         [](const fs::path& state, const std::string& outside) { fs::create_symlink(outside, state / "statistics"); },
         ELOOP, "statistics"},
        {"a pipe at the record's name",
         [](const fs::path& state, const std::string&) { ::mkfifo((state / "statistics").c_str(), 0600); }, EINVAL,
         "statistics"},
        {"a link to nowhere where the state directory should be",
         [](const fs::path& state, const std::string&) {
             fs::remove_all(state);
             fs::create_symlink(state.parent_path() / "gone", state);
         },
         EEXIST, "zivoka"},
        {"a file where the state directory's parent should be",
         [](const fs::path& state, const std::string&) {
             fs::remove_all(state.parent_path());
             writeText(state.parent_path().string(), "not a directory");
         },
         ENOTDIR, "zivoka"},
    };
    for (const HostileState& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const fs::path state = dir.path() / "xdg" / "zivoka";
        fs::create_directories(state);
        const std::string outside = dir.file("outside");
        writeText(outside, "someone else's file");
        c.plant(state, outside);

        const StatisticsSave save = addVerdicts(state.string(), kSomeVerdicts);
        EXPECT_EQ(readText(outside), "someone else's file");
        if (c.error == 0) {
            ASSERT_TRUE(save.record) << save.path << ": " << save.error;
            EXPECT_EQ(loadStatistics(state.string()), someGames());
            EXPECT_EQ(leftTemporaries(state), std::vector<std::string>{});
        } else {
            EXPECT_FALSE(save.record);
            EXPECT_EQ(save.error, c.error);
            EXPECT_EQ(fs::path(save.path).filename(), c.blockedAt);
            EXPECT_EQ(leftTemporaries(state), std::vector<std::string>{});
        }
    }
}

// What a save meets where the record or the directory is not the player's to
// write; "" when it went as it should. Run as a user that permissions bind.
std::string savingWithoutPermission(const std::string& state)
{
    // A readable record has to exist first; otherwise there would be nothing for the later saves
    // to lose.
    if (!addVerdicts(state, kSomeVerdicts).record)
        return "the first save failed";
    fs::permissions(state + "/statistics", fs::perms::none);
    const StatisticsSave unreadable = addVerdicts(state, {{3, true}});
    // Permissions are restored before the result is judged, so that the load below can read the
    // record and an early return does not leave it locked.
    fs::permissions(state + "/statistics", fs::perms::owner_read | fs::perms::owner_write);
    if (unreadable.record || unreadable.error != EACCES)
        return "an unreadable record was not refused";
    // The refused verdict was for the count 3, which someGames() lacks, so a record replaced by
    // that one game could not pass for the old one.
    if (loadStatistics(state) != someGames())
        return "an unreadable record was replaced by one game's verdicts";
    // The directory can still be listed and entered and the record read, but no new file can be
    // created in it.
    fs::permissions(state, fs::perms::owner_read | fs::perms::owner_exec);
    const StatisticsSave readOnly = addVerdicts(state, {{3, true}});
    fs::permissions(state, fs::perms::owner_all);
    if (readOnly.record || readOnly.error != EACCES)
        return "a read-only directory was not refused";
    return "";
}

TEST(StatisticsFile, AnUnreadableRecordIsNeverReplacedByOneGamesVerdicts)
{
    test::TempDir dir;
    const std::string state = (dir.path() / "zivoka").string();
    fs::create_directory(state);
    if (::geteuid() != 0) {
        EXPECT_EQ(savingWithoutPermission(state), "");
        return;
    }
    // Root reads every file: the case runs as nobody, in a directory of its own.
    constexpr uid_t kNobody = 65534;
    // The directory was made by root, so it is handed over first; otherwise even the first save by
    // nobody would be refused.
    ASSERT_EQ(::chown(state.c_str(), kNobody, kNobody), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        // The group has to change first: once the process has given up root, it may no longer set
        // its group.
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(2);
        ::_exit(savingWithoutPermission(state).empty() ? 0 : 1);
    }
    int status = 0;
    // The child's text does not cross the process boundary, so only its exit status tells the
    // outcome.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a refusal went wrong, 2: could not become nobody";
}

TEST(StatisticsFile, ACrashBeforeTheRenameLeavesTheOldRecordWhole)
{
    test::TempDir dir;
    ASSERT_TRUE(addVerdicts(dir.path().string(), {{4, true}}).record);
    // Built in memory by the same counting, this mirrors what the file should hold and grows along
    // with it below.
    Statistics older;
    recordVerdict(older, 4, true);
    // What a crash between the write and the rename leaves: a new file, half written.
    const std::string half = statisticsText(someGames()).substr(0, 30);
    // The name has the form of a save's temporary file, so a load must pass it over and the next
    // save must recognise and remove it.
    writeText(dir.file("statistics.new-0crashed"), half);
    EXPECT_EQ(loadStatistics(dir.path().string()), older) << "only the last game is lost";
    ASSERT_TRUE(addVerdicts(dir.path().string(), kSomeVerdicts).record) << "and the next save goes through";
    recordVerdicts(older, kSomeVerdicts);
    // The victory for the count 4 is still there beside the new verdicts, so the save continued
    // from the old record and took nothing from the half-written file.
    EXPECT_EQ(loadStatistics(dir.path().string()), older);
    EXPECT_EQ(leftTemporaries(dir.path()), std::vector<std::string>{}) << "and clears what the crash left";
}

TEST(StatisticsFile, WhatAKilledSaveLeftIsClearedWhereNoGameIsSaving)
{
    test::TempDir dir;
    const std::string state = dir.path().string();
    writeText(dir.file("statistics.new-k1lled00"), "zivoka");
    const int holder = ::open(state.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    clearStaleTemporaries(state);
    EXPECT_EQ(leftTemporaries(dir.path()), std::vector<std::string>{"statistics.new-k1lled00"})
        << "a game saving now may be writing it";
    ::close(holder);
    clearStaleTemporaries(state);
    EXPECT_EQ(leftTemporaries(dir.path()), std::vector<std::string>{});
    clearStaleTemporaries((dir.path() / "missing").string());
    EXPECT_FALSE(fs::exists(dir.path() / "missing")) << "clearing makes no folder";
}

}  // namespace
}  // namespace zivoka
