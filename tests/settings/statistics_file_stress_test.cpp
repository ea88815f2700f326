// SPDX-License-Identifier: MIT
// The statistics file under stress: many games adding verdicts at once, and
// saves killed at random moments. Every verdict of a finished save counts,
// the record never goes back and is never torn, and nothing is left behind.
#include "settings/statistics_file.h"
#include "settings/statistics_text.h"

#include "support/seeded_random.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace zivoka {
namespace {

// A game that finishes examples of one count, one save each, then exits;
// or, with rounds 0, until it is killed. As the game does, it keeps the
// verdicts that found the lock held for its next save, and before it exits
// it tries until they are kept.
pid_t startFinishing(const std::string& state, int count, int rounds)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<Verdict> unsaved;
        bool failed = false;
        const auto save = [&] {
            const StatisticsSave saved = addVerdicts(state, unsaved);
            failed |= !saved.record && saved.error != EWOULDBLOCK;
            if (saved.record)
                unsaved.clear();
        };
        for (int round = 0; rounds == 0 || round < rounds; ++round) {
            unsaved.push_back({count, round % 3 != 0});
            save();
        }
        for (int tries = 0; !unsaved.empty() && tries < 1000; ++tries)
            save();
        ::_exit(failed || !unsaved.empty() ? 1 : 0);
    }
    return pid;
}

bool exitedCleanly(pid_t pid)
{
    int status = 0;
    // The status is looked at only once the wait has succeeded, and a child ended by a signal does
    // not count as clean.
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string readText(const std::string& path)
{
    const std::vector<unsigned char> bytes = test::readBytes(path);
    return {bytes.begin(), bytes.end()};
}

TEST(StatisticsFileStress, TenGamesFinishingAtOnceAllCount)
{
    test::TempDir dir;
    const std::string state = dir.path().string();
    constexpr int kGames = 10;
    constexpr int kRounds = 40;
    std::vector<pid_t> games;
    // The counts run from 3 to 10 and then start over, so games 0 and 8 share 3, and games 1 and 9
    // share 4. All ten are started before the first wait, so that their saves can overlap.
    for (int game = 0; game < kGames; ++game)
        games.push_back(startFinishing(state, 3 + game % 8, kRounds));
    for (pid_t game : games) {
        ASSERT_GT(game, 0);
        EXPECT_TRUE(exitedCleanly(game));
    }
    const Statistics record = loadStatistics(state);
    // Ten games of 40 rounds make 400 verdicts. Had two saves started from the same old record,
    // one would have overwritten the other's verdict and the sum would fall short.
    std::uint32_t finished = 0;
    for (const CountStatistics& c : record.byCount)
        finished += c.finished;
    EXPECT_EQ(finished, static_cast<std::uint32_t>(kGames * kRounds)) << "every verdict counted";
    EXPECT_EQ(record.byCount[3].finished, 2u * kRounds) << "games 0 and 8 both finish examples of three";
}

TEST(StatisticsFileStress, AKilledSaveNeverTearsTheRecordNorTakesItBack)
{
    const std::uint64_t seed = test::testSeed(20261222);
    std::mt19937 random(static_cast<unsigned>(seed));
    test::TempDir dir;
    const std::string state = dir.path().string();
    const std::string path = dir.file("statistics");
    // The directory is kept across rounds, so each game continues the record of the last and the
    // count may only grow.
    std::uint32_t seen = 0;
    int torn = 0;
    int backwards = 0;
    for (int round = 0; round < 150; ++round) {
        const pid_t game = startFinishing(state, 5, 0);
        ASSERT_GT(game, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        ::kill(game, SIGKILL);
        ::waitpid(game, nullptr, 0);
        const std::string text = readText(path);
        // A game can be killed before its first save is done, which leaves nothing to compare yet.
        if (text.empty())
            continue;
        const Statistics record = parseStatistics(text);
        // Parsing drops damaged lines, so a torn record written out again would not give back the
        // same text.
        torn += statisticsText(record) != text;
        backwards += record.byCount[5].finished < seen;
        seen = record.byCount[5].finished;
    }
    EXPECT_EQ(torn, 0) << "records not whole; ZIVOKA_TEST_SEED=" << seed;
    EXPECT_EQ(backwards, 0) << "records that went back; ZIVOKA_TEST_SEED=" << seed;
    EXPECT_GT(seen, 0u) << "no save ever finished: the loop tested nothing";

    // Every game has been waited for by now, so a temporary file still present belongs to a dead
    // save, and this one must clear it.
    ASSERT_TRUE(addVerdicts(state, {{5, true}}).record);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_FALSE(isStatisticsTemporaryName(entry.path().filename().string()))
            << entry.path() << " left after the next save";
}

}  // namespace
}  // namespace zivoka
