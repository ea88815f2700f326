// SPDX-License-Identifier: MIT
// A game whose folder is its own copy of a storage that other copies share,
// as each browser tab's is: what the player saves counts as saved only once
// it reached that storage, and a write that did not is never built on.
#include "app/event_router.h"
#include "app/navigation.h"
#include "core/memory_surface.h"
#include "core/shared_files.h"
#include "core/texts.h"
#include "settings/settings_file.h"
#include "settings/statistics_file.h"
#include "support/replay.h"
#include "support/seeded_random.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>

namespace zivoka {
namespace {

namespace fs = std::filesystem;

// The storage every tab reads, and this tab's copy of it: brought up to date
// when the game takes a file up, written back when it hands the file back,
// unless the storage refuses the write. Where the tab does not get its turn
// or cannot read the storage, its copy stays as it is, as the page leaves it.
class TabStorage : public SharedFiles {
public:
    TabStorage(fs::path copy, fs::path storage) : copy_(std::move(copy)), storage_(std::move(storage))
    {
        fs::create_directories(copy_);
        fs::create_directories(storage_);
    }
    bool takeUp(const std::string& name) override
    {
        EXPECT_FALSE(held_) << "a file taken up twice";
        held_ = true;
        ++takenUp;
        seen_.erase(name);
        if (unreadable)
            return false;
        if (fs::exists(storage_ / name))
            fs::copy_file(storage_ / name, copy_ / name, fs::copy_options::overwrite_existing);
        else
            fs::remove(copy_ / name);
        seen_[name] = storedBytes(name);
        return true;
    }
    bool changedElsewhere(const std::string& name) override
    {
        return !seen_.contains(name) || seen_.at(name) != storedBytes(name);
    }
    bool handBack(const std::string& name) override
    {
        EXPECT_TRUE(held_) << "a file handed back that was not taken up";
        held_ = false;
        if (refuses || unreadable)
            return false;
        if (fs::exists(copy_ / name))
            fs::copy_file(copy_ / name, storage_ / name, fs::copy_options::overwrite_existing);
        seen_[name] = storedBytes(name);
        return true;
    }
    std::string stored(const std::string& name) const { return (storage_ / name).string(); }
    const fs::path& storage() const { return storage_; }

    bool refuses = false;
    bool unreadable = false;
    int takenUp = 0;

private:
    // The file as the storage holds it, none where it holds none.
    std::optional<std::vector<unsigned char>> storedBytes(const std::string& name) const
    {
        if (!fs::exists(storage_ / name))
            return std::nullopt;
        return test::readBytes((storage_ / name).string());
    }

    fs::path copy_;
    fs::path storage_;
    bool held_ = false;
    // The file as this tab last read it from the storage or wrote it there.
    std::map<std::string, std::optional<std::vector<unsigned char>>> seen_;
};

// A tab of the page on a storage of its own, or on one that another tab
// shares; or, onTheDesktop, a game whose folder is that storage itself.
struct Tab {
    explicit Tab(const std::optional<fs::path>& shared = std::nullopt, bool onTheDesktop = false)
        : storage{dir.path() / "copy", shared.value_or(dir.path() / "storage")},
          program{std::make_unique<SeededRandomSource>(21)}
    {
        program.stateDir = onTheDesktop ? storage.storage().string() : (dir.path() / "copy").string();
        program.dataDir = program.stateDir + "/";
        if (!onTheDesktop)
            program.sharedFiles = &storage;
        router.redraw();
    }
    // Plays the example on the board to its end, a victory or a loss.
    void finishTheBoard(test::LastStep last = test::LastStep::Right)
    {
        const test::ReplayClicks clicks{[&](int slot) { return surface.click(Control::SlotButton, slot); },
                                        [&](int k) { return surface.click(Control::OperationButton, k); }};
        ASSERT_EQ(test::replayExample(program, clicks, last).problem, "");
    }
    void finishExample(test::LastStep last = test::LastStep::Right)
    {
        surface.click(Control::Toolbar, indexOf(ToolbarButton::Start));
        finishTheBoard(last);
    }
    std::string statisticsBox()
    {
        surface.clearMessages();
        surface.give(Command::Statistics);
        return surface.messages().empty() ? "" : surface.messages().back().text;
    }

    test::TempDir dir;
    TabStorage storage;
    MemorySurface surface;
    Program program;
    EventRouter router{program, surface};
};

TEST(SharedStorage, SettingsTheStorageRefusedAreNotSavedAndTheSaveStaysOffered)
{
    Tab tab;
    tab.surface.click(Control::Toolbar, indexOf(ToolbarButton::Settings));
    ASSERT_TRUE(tab.surface.click(Control::GroupBox, 0));  // multiplication and division off
    ASSERT_EQ(tab.program.settings.mulDivEnabled, 0);
    tab.storage.refuses = true;
    ASSERT_TRUE(tab.surface.click(Control::Save));
    ASSERT_EQ(tab.surface.messages().size(), 1u);
    EXPECT_EQ(tab.surface.messages()[0].text, texts::kSaveFailed);
    EXPECT_EQ(tab.surface.messages()[0].title, texts::kSaveFailedTitle);
    EXPECT_TRUE(tab.surface.enabled(Control::Save)) << "the player can try again";
    EXPECT_FALSE(fs::exists(tab.storage.stored(kSettingsFileName)));

    tab.storage.refuses = false;
    tab.surface.clearMessages();
    ASSERT_TRUE(tab.surface.click(Control::Save));
    EXPECT_TRUE(tab.surface.messages().empty());
    EXPECT_FALSE(tab.surface.enabled(Control::Save));
    Settings stored;
    loadSettings(tab.storage.stored(kSettingsFileName), stored);
    EXPECT_EQ(stored.mulDivEnabled, 0) << "in the storage the next start reads";
}

TEST(SharedStorage, AVerdictTheStorageRefusedIsToldAndCountedOnceWhenItTakesTheNext)
{
    Tab tab;
    tab.program.settings.numberCount = 3;
    tab.storage.refuses = true;
    tab.finishExample();
    EXPECT_EQ(tab.statisticsBox(), "3 числа: решено 1 из 1, ошибок 0, серия 1, лучшая серия 1\n\n"
                                   "Статистика не сохраняется: браузер не сохранил запись (IndexedDB).")
        << "this run's figures stay, and the player learns they are not kept";

    tab.storage.refuses = false;
    EXPECT_EQ(tab.statisticsBox(), "3 числа: решено 1 из 1, ошибок 0, серия 1, лучшая серия 1")
        << "the next event keeps it, and its box says so";
    tab.finishExample();
    EXPECT_EQ(loadStatistics(tab.dir.file("storage")).byCount[3].finished, 2u)
        << "the verdict the storage refused, kept now, and once";
    EXPECT_EQ(tab.statisticsBox(), "3 числа: решено 2 из 2, ошибок 0, серия 2, лучшая серия 2");
}

// However the storage fails, and for however many events, the verdict is in
// the figures once, and reaches the storage once when it takes it.
TEST(SharedStorage, AVerdictIsCountedOnceWhileTheStorageFailsAndOnceWhenItTakesIt)
{
    const struct {
        const char* failure;
        bool refuses;
        bool unreadable;
    } cases[] = {
        {"the storage refuses the write", true, false},
        {"no turn comes, or the storage cannot be read", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failure);
        Tab tab;
        tab.program.settings.numberCount = 3;
        tab.finishExample();
        tab.storage.refuses = c.refuses;
        tab.storage.unreadable = c.unreadable;
        tab.finishExample(test::LastStep::Wrong);
        for (int event = 0; event < 3; ++event)
            EXPECT_EQ(tab.statisticsBox(), "3 числа: решено 1 из 2, ошибок 1, серия 0, лучшая серия 1\n\n"
                                           "Статистика не сохраняется: браузер не сохранил запись (IndexedDB).")
                << "event " << event;
        EXPECT_EQ(loadStatistics(tab.storage.storage().string()).byCount[3].finished, 1u);

        tab.storage.refuses = false;
        tab.storage.unreadable = false;
        EXPECT_EQ(tab.statisticsBox(), "3 числа: решено 1 из 2, ошибок 1, серия 0, лучшая серия 1");
        EXPECT_EQ(loadStatistics(tab.storage.storage().string()).byCount[3], (CountStatistics{2, 1, 1, 0, 1}))
            << "the verdict kept late, and once";
    }
}

// A settings' save where the tab's copy could not be brought up to date
// fails, as one the storage refused does.
TEST(SharedStorage, SettingsAreNotSavedOverACopyThatIsNotTheStorages)
{
    Tab tab;
    tab.surface.click(Control::Toolbar, indexOf(ToolbarButton::Settings));
    ASSERT_TRUE(tab.surface.click(Control::GroupBox, 0));
    tab.storage.unreadable = true;
    ASSERT_TRUE(tab.surface.click(Control::Save));
    ASSERT_EQ(tab.surface.messages().size(), 1u);
    EXPECT_EQ(tab.surface.messages()[0].text, texts::kSaveFailed);
    EXPECT_TRUE(tab.surface.enabled(Control::Save));
    EXPECT_FALSE(fs::exists(tab.storage.stored(kSettingsFileName)));
    EXPECT_FALSE(fs::exists(tab.dir.path() / "copy" / kSettingsFileName)) << "nor written over the old copy";
}

// What another tab (or another game on the desktop) kept since this one last
// saved shows in this one's box and decides which of the day's examples it
// deals, read as it is stored when the box opens or the day's example is dealt.
TEST(SharedStorage, ATabShowsAndDealsByWhatAnotherKept)
{
    for (const bool onTheDesktop : {false, true}) {
        SCOPED_TRACE(onTheDesktop ? "two games on the desktop" : "two tabs of the page");
        test::TempDir shared;
        Tab first(shared.path(), onTheDesktop);
        Tab second(shared.path(), onTheDesktop);
        first.program.settings.numberCount = 3;
        second.program.settings.numberCount = 3;
        first.finishExample(test::LastStep::Wrong);
        second.finishExample();
        const std::string both = "3 числа: решено 1 из 2, ошибок 1, серия 1, лучшая серия 1";
        EXPECT_EQ(first.statisticsBox(), both) << "the other's verdict, read as stored";
        EXPECT_EQ(second.statisticsBox(), both);

        second.surface.give(Command::ExampleOfTheDay);
        ASSERT_TRUE(second.program.progress.dayExample);
        ASSERT_EQ(second.program.progress.dayExample->grade, DayGrade::Easy);
        second.finishTheBoard();
        first.surface.give(Command::ExampleOfTheDay);
        ASSERT_TRUE(first.program.progress.dayExample);
        EXPECT_EQ(first.program.progress.dayExample->grade, DayGrade::Medium) << "the other solved the easy one";
        EXPECT_EQ(first.program.statistics, loadStatistics(shared.path().string()));
    }
}

// A lone tab's box and day's example wait on no storage: its copy is what
// the storage holds, as far as no other tab wrote since.
TEST(SharedStorage, ATabAloneReadsItsOwnCopy)
{
    Tab tab;
    tab.program.settings.numberCount = 3;
    tab.finishExample();
    const int takenUp = tab.storage.takenUp;
    EXPECT_EQ(tab.statisticsBox(), "3 числа: решено 1 из 1, ошибок 0, серия 1, лучшая серия 1");
    tab.surface.give(Command::ExampleOfTheDay);
    EXPECT_EQ(tab.storage.takenUp, takenUp);
}

}  // namespace
}  // namespace zivoka
