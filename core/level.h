// SPDX-License-Identifier: MIT
// How hard the examples the player is dealt are: as the settings deal them,
// or only the easiest, the middle or the hardest of what they deal.
#pragma once

#include "command.h"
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

// The level a menu item chooses; none for any other command.
constexpr std::optional<Level> levelChosenBy(Command command)
{
    for (const LevelInfo& info : kLevels)
        if (info.command == command)
            return info.level;
    return std::nullopt;
}

// The level the preferences file names so; none for any other word.
constexpr std::optional<Level> levelNamed(std::string_view word)
{
    for (const LevelInfo& info : kLevels)
        if (info.word == word)
            return info.level;
    return std::nullopt;
}

constexpr bool everyLevelHasItsRow()
{
    for (std::size_t i = 0; i < kLevels.size(); ++i)
        if (kLevels[i].level != static_cast<Level>(i) || levelNamed(kLevels[i].word) != kLevels[i].level ||
            levelChosenBy(kLevels[i].command) != kLevels[i].level)
            return false;
    return kLevels.size() == static_cast<std::size_t>(Level::Hard) + 1;
}
static_assert(everyLevelHasItsRow(), "the level table has one row per level, in order, each with its own word and item");

}  // namespace zivoka
