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

namespace zivoka {
namespace {

namespace fs = std::filesystem;

// The storage every tab reads, and this tab's copy of it: brought up to date
// when the game takes a file up, written back when it hands the file back,
// unless the storage refuses the write.
class TabStorage : public SharedFiles {
public:
    TabStorage(fs::path copy, fs::path storage) : copy_(std::move(copy)), storage_(std::move(storage))
    {
        fs::create_directories(copy_);
        fs::create_directories(storage_);
    }
    void takeUp(const std::string& name) override
    {
        if (fs::exists(storage_ / name))
            fs::copy_file(storage_ / name, copy_ / name, fs::copy_options::overwrite_existing);
        else
            fs::remove(copy_ / name);
    }
    bool handBack(const std::string& name) override
    {
        if (refuses)
            return false;
        if (fs::exists(copy_ / name))
            fs::copy_file(copy_ / name, storage_ / name, fs::copy_options::overwrite_existing);
        return true;
    }
    std::string stored(const std::string& name) const { return (storage_ / name).string(); }

    bool refuses = false;

private:
    fs::path copy_;
    fs::path storage_;
};

struct Tab {
    Tab() : program{std::make_unique<SeededRandomSource>(21)}
    {
        program.stateDir = (dir.path() / "copy").string();
        program.dataDir = program.stateDir + "/";
        program.sharedFiles = &storage;
        router.redraw();
    }
    void finishExample()
    {
        surface.click(Control::Toolbar, indexOf(ToolbarButton::Start));
        const test::ReplayClicks clicks{[&](int slot) { return surface.click(Control::SlotButton, slot); },
                                        [&](int k) { return surface.click(Control::OperationButton, k); }};
        ASSERT_EQ(test::replayExample(program, clicks).problem, "");
    }
    std::string statisticsBox()
    {
        surface.clearMessages();
        surface.give(Command::Statistics);
        return surface.messages().empty() ? "" : surface.messages().back().text;
    }

    test::TempDir dir;
    TabStorage storage{dir.path() / "copy", dir.path() / "storage"};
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

}  // namespace
}  // namespace zivoka
