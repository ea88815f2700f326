// SPDX-License-Identifier: MIT
// values.dat under stress: saves killed at random moments, and two games
// saving to one file at once. Each must leave the old settings or the new
// ones whole, never a mix and never a short file.
#include "settings/settings_file.h"

#include "support/printers.h"
#include "support/settings_bytes.h"
#include "support/seeded_random.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace zivoka {
namespace {

using Bytes = std::vector<unsigned char>;

// The two settings differ in all four fields, so a load or a file that blends them equals neither.
constexpr Settings kA{3, 0, 0, 0};
constexpr Settings kB{10, 1, 1, 2};

// A game that saves the two settings in turn until it is killed.
pid_t startSaving(const std::string& path, const Settings& first, const Settings& second)
{
    // The child stays in the loop and never returns to the test. A failed fork comes back as -1,
    // so callers check for a pid above 0 before they use it: signalling -1 would reach every
    // process the user may signal.
    const pid_t pid = ::fork();
    if (pid == 0) {
        for (;;) {
            saveSettings(path, first);
            saveSettings(path, second);
        }
    }
    return pid;
}

void kill(pid_t pid)
{
    ::kill(pid, SIGKILL);
    // Waiting reaps the child, so it is gone for certain before the caller reads the file.
    int status = 0;
    ::waitpid(pid, &status, 0);
}

struct Start {
    const char* name;
    Bytes bytes;
};

TEST(SettingsFileStress, AKilledSaveLeavesTheOldSettingsOrTheNewWhole)
{
    const std::uint64_t seed = test::testSeed(20261222);
    std::mt19937 random(static_cast<unsigned>(seed));
    test::TempDir dir;
    const std::string path = dir.file("values.dat");
    const Start starts[] = {{"empty", {}}, {"long", Bytes(700, 0x5C)}};
    for (const Start& start : starts) {
        // The whole results depend on the starting bytes: over the 700-byte file, everything
        // outside the four setting bytes must survive a save.
        const Bytes a = test::savedOver(start.bytes, kA);
        const Bytes b = test::savedOver(start.bytes, kB);
        int torn = 0;
        for (int round = 0; round < 250; ++round) {
            test::writeBytes(path, start.bytes);
            const pid_t saver = startSaving(path, kA, kB);
            ASSERT_GT(saver, 0);
            // The delay runs from 0 to 1999 microseconds. A short one can end the child before its
            // first save, which is why the starting bytes count as whole too.
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
            kill(saver);
            const Bytes after = test::readBytes(path);
            torn += after != start.bytes && after != a && after != b;
        }
        EXPECT_EQ(torn, 0) << "files holding neither the old settings nor the new, from the " << start.name
                           << " file; ZIVOKA_TEST_SEED=" << seed;
    }
}

TEST(SettingsFileStress, OfTwoGamesSavingAtOnceTheLastSaveWinsWhole)
{
    test::TempDir dir;
    const std::string path = dir.file("values.dat");
    // A file of 385 zero bytes already has its full length, and the first loads may come before
    // either game has saved, so what it loads as is accepted as well.
    test::writeBytes(path, Bytes(385, 0));
    Settings before;
    loadSettings(path, before);
    const pid_t first = startSaving(path, kA, kA);
    const pid_t second = startSaving(path, kB, kB);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    int mixed = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
    while (std::chrono::steady_clock::now() < until) {
        // No game saves a count of 0, so a load that filled in nothing would not pass for either
        // game's settings.
        Settings seen{0, 0, 0, 0};
        loadSettings(path, seen);
        mixed += seen != kA && seen != kB && seen != before;
    }
    kill(first);
    kill(second);
    EXPECT_EQ(mixed, 0) << "loads that saw a mix of the two games' settings";
    const Bytes after = test::readBytes(path);
    // A save over an empty file fills the gaps with zeros, so it gives the same bytes as one over
    // the zeros written above.
    EXPECT_TRUE(after == test::savedOver({}, kA) || after == test::savedOver({}, kB));
}

}  // namespace
}  // namespace zivoka
