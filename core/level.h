// SPDX-License-Identifier: MIT
// How hard the examples the player is dealt are: as the settings deal them,
// or only the easiest, the middle or the hardest of what they deal.
#pragma once

#include "command.h"
#include "table_rows.h"
#include "texts.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zivoka {

enum class Level : std::uint8_t {
    AsSettings,  // what the settings deal, as they deal it
    Easy,
    Medium,
    Hard,
};

struct LevelInfo {
    Level level;
    Command command;         // the menu's item that chooses it
    std::string_view name;   // the item's text
    std::string_view word;   // as the preferences file names it
};

inline constexpr auto kLevels = std::to_array<LevelInfo>({
    {Level::AsSettings, Command::LevelAsSettings, texts::kLevelAsSettingsItem, "as-settings"},
    {Level::Easy, Command::LevelEasy, texts::kLevelEasyItem, "easy"},
    {Level::Medium, Command::LevelMedium, texts::kLevelMediumItem, "medium"},
    {Level::Hard, Command::LevelHard, texts::kLevelHardItem, "hard"},
});

constexpr const LevelInfo& levelInfo(Level level)
{
    return kLevels[static_cast<std::size_t>(level)];
}

constexpr Level levelOf(const LevelInfo& info)
{
    return info.level;
}

// The level a menu item chooses; none for any other command.
constexpr std::optional<Level> levelChosenBy(Command command)
{
    return fieldOfRowWith(kLevels, command, [](const LevelInfo& info) { return info.command; }, levelOf);
}

// The level the preferences file names so; none for any other word.
constexpr std::optional<Level> levelNamed(std::string_view word)
{
    return fieldOfRowWith(kLevels, word, [](const LevelInfo& info) { return info.word; }, levelOf);
}

constexpr bool everyLevelHasItsOwnWordAndItem()
{
    for (const LevelInfo& info : kLevels)
        if (levelNamed(info.word) != info.level || levelChosenBy(info.command) != info.level)
            return false;
    return true;
}
static_assert(rowsInOrderOf<Level>(kLevels, levelOf, static_cast<std::size_t>(Level::Hard) + 1) &&
                  everyLevelHasItsOwnWordAndItem(),
              "the level table has one row per level, in order, each with its own word and item");

}  // namespace zivoka
