// SPDX-License-Identifier: MIT
// The keys of play, named as the desktop names them ("Ctrl+Shift+Z", "F4"):
// the desktop window binds them and the browser page is written with them.
#pragma once

#include "command.h"
#include "day_example.h"
#include "level.h"
#include "table_rows.h"
#include "texts.h"

#include <array>
#include <optional>
#include <string_view>

namespace zivoka::keys {

// The slots' keys: "1" to "9", then "0" for the tenth.
constexpr char slotKey(int slot)
{
    return static_cast<char>('0' + (slot + 1) % 10);
}

inline constexpr std::string_view kStart = "F2";     // the toolbar's "Старт"
inline constexpr std::string_view kHelp = "F1";      // the toolbar's "Справка"
inline constexpr std::string_view kSolution = "F3";  // the solution, as a right click on the answer asks it
inline constexpr std::string_view kSayAnswer = "F8"; // the answer said, in the game panel's menu too

// The game panel's context menu, in its order: each command, its item and its keys.
struct CommandKeys {
    Command command;
    std::string_view name;  // as the program names it: "Undo"
    std::string_view menuText;
    std::array<std::string_view, 2> keys;  // the second may be empty
    bool separatorBefore;
    // The submenu the item stands in; empty: the menu itself.
    std::string_view submenu = "";
};

inline constexpr auto kCommands = std::to_array<CommandKeys>({
    {Command::Undo, "Undo", texts::kUndoItem, {"Ctrl+Z", ""}, false},
    {Command::Redo, "Redo", texts::kRedoItem, {"Ctrl+Shift+Z", "Ctrl+Y"}, false},
    // Ctrl+Z brings it back too, right after the loss, on the next example untouched.
    {Command::ReturnLostExample, "ReturnLostExample", texts::kReturnLostItem, {"F9", ""}, false},
    {Command::Hint, "Hint", texts::kHintItem, {"F4", ""}, true},
    {Command::CopyExample, "CopyExample", texts::kCopyExampleItem, {"Ctrl+C", ""}, true},
    {Command::ShareResult, "ShareResult", texts::kShareResultItem, {"Ctrl+Shift+C", ""}, false},
    {Command::OpenExample, "OpenExample", texts::kOpenExampleItem, {"Ctrl+O", ""}, false},
    {Command::PasteExample, "PasteExample", texts::kPasteExampleItem, {"Ctrl+V", ""}, false},
    {Command::ExampleOfTheDay, "ExampleOfTheDay", texts::kFirstUnsolvedDayItem, {"Ctrl+D", ""}, false,
     texts::kExampleOfTheDayItem},
    {Command::DayEasy, "DayEasy", texts::kDayEasyItem, {"Ctrl+Alt+7", ""}, false, texts::kExampleOfTheDayItem},
    {Command::DayMedium, "DayMedium", texts::kDayMediumItem, {"Ctrl+Alt+8", ""}, false, texts::kExampleOfTheDayItem},
    {Command::DayHard, "DayHard", texts::kDayHardItem, {"Ctrl+Alt+9", ""}, false, texts::kExampleOfTheDayItem},
    {Command::Statistics, "Statistics", texts::kStatisticsItem, {"F6", ""}, true},
    {Command::ShowSolvable, "ShowSolvable", texts::kShowSolvableItem, {"F7", ""}, false},
    {Command::SayAnswer, "SayAnswer", texts::kSayAnswerItem, {kSayAnswer, ""}, false},
    // Ctrl+Alt with a digit: the digits alone pick numbers, and Ctrl with a
    // digit (Alt too, on Linux) changes the browser's tab.
    {Command::LevelAsSettings, "LevelAsSettings", texts::kLevelAsSettingsItem, {"Ctrl+Alt+0", ""}, true,
     texts::kDifficultyMenu},
    {Command::LevelEasy, "LevelEasy", texts::kLevelEasyItem, {"Ctrl+Alt+1", ""}, false, texts::kDifficultyMenu},
    {Command::LevelMedium, "LevelMedium", texts::kLevelMediumItem, {"Ctrl+Alt+2", ""}, false, texts::kDifficultyMenu},
    {Command::LevelHard, "LevelHard", texts::kLevelHardItem, {"Ctrl+Alt+3", ""}, false, texts::kDifficultyMenu},
});

// The items that choose a level are radio items, the one chosen checked.
constexpr bool isRadioItem(const CommandKeys& item)
{
    return levelChosenBy(item.command).has_value();
}
constexpr bool itemChecked(const CommandKeys& item, Level level)
{
    return isRadioItem(item) && levelChosenBy(item.command) == level;
}

// The command the key table names so: "Undo"; none for any other name.
constexpr std::optional<Command> commandNamed(std::string_view name)
{
    return fieldOfRowWith(
        kCommands, name, [](const CommandKeys& entry) { return entry.name; },
        [](const CommandKeys& entry) { return entry.command; });
}

// Every command has its row, in the order of the enumeration, and with it
// its place in the menu and a key.
static_assert(rowsInOrderOf<Command>(kCommands, [](const CommandKeys& entry) { return entry.command; }, kCommandCount),
              "the key table has one row per command, in order");
constexpr bool everyRowHasItsItemAndAKey()
{
    for (const CommandKeys& entry : kCommands)
        if (entry.menuText.empty() || entry.keys[0].empty())
            return false;
    return true;
}
static_assert(everyRowHasItsItemAndAKey(), "a command of the key table has no menu item or no key");

// The page sends a command by its name: each name is one command's.
constexpr bool everyNameFindsItsCommand()
{
    for (const CommandKeys& entry : kCommands)
        if (commandNamed(entry.name) != entry.command)
            return false;
    return !commandNamed("").has_value();
}
static_assert(everyNameFindsItsCommand(), "two commands share a name, or one has none");

}  // namespace zivoka::keys
