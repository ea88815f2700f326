// SPDX-License-Identifier: MIT
// The keys of play, named as the desktop names them ("Ctrl+Shift+Z", "F4"):
// the desktop window binds them and the browser page is written with them.
#pragma once

#include "command.h"

#include <array>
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

// The game panel's context menu, in its order: each command, its item and its keys.
struct CommandKeys {
    Command command;
    std::string_view name;  // as the program names it: "Undo"
    std::string_view menuText;
    std::array<std::string_view, 2> keys;  // the second may be empty
    bool separatorBefore;
};

inline constexpr std::array<CommandKeys, 9> kCommands{{
    {Command::Undo, "Undo", "Отменить ход", {"Ctrl+Z", ""}, false},
    {Command::Redo, "Redo", "Вернуть ход", {"Ctrl+Shift+Z", "Ctrl+Y"}, false},
    {Command::Hint, "Hint", "Подсказка", {"F4", ""}, true},
    {Command::CopyExample, "CopyExample", "Скопировать пример", {"Ctrl+C", ""}, true},
    {Command::OpenExample, "OpenExample", "Открыть пример…", {"Ctrl+O", ""}, false},
    {Command::PasteExample, "PasteExample", "Вставить пример", {"Ctrl+V", ""}, false},
    {Command::ExampleOfTheDay, "ExampleOfTheDay", "Пример дня", {"Ctrl+D", ""}, false},
    {Command::Statistics, "Statistics", "Статистика", {"F6", ""}, true},
    {Command::ShowSolvable, "ShowSolvable", "Показывать, решается ли пример", {"F7", ""}, false},
}};

// Every command has its row, in the order of the enumeration.
constexpr bool everyCommandHasItsKeys()
{
    for (std::size_t i = 0; i < kCommands.size(); ++i)
        if (kCommands[i].command != static_cast<Command>(i))
            return false;
    return kCommands.size() == static_cast<std::size_t>(Command::ShowSolvable) + 1;
}
static_assert(everyCommandHasItsKeys(), "the key table has one row per command, in order");

}  // namespace zivoka::keys
