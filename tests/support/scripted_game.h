// SPDX-License-Identifier: MIT
// The scripted game every surface plays the same way, its steps read from the script file.
#pragma once

#include "core/controls.h"
#include "core/memory_surface.h"
#include "core/program.h"
#include "core/view.h"

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zivoka::test {

struct ScriptStep {
    enum class Kind { Press, Value, Command };
    Kind kind = Kind::Press;
    Control control = Control::Toolbar;
    int index = 0;
    int value = 0;
    Command command = Command::Undo;
    // The step deals an example by chance: surfaces whose chance is not the
    // same show other numbers on the board.
    bool byChance = false;
    // How the player answers the question the step asks, if it asks one.
    std::optional<int> answer;
    std::optional<std::string> text;
    std::string line;  // as the script writes it
};

struct Script {
    // The local date the game is played on, whatever the clock says.
    std::chrono::year_month_day date;
    std::vector<ScriptStep> steps;
};

// The script's date and steps; a line it cannot read throws, naming the line,
// and so does a script with no date.
Script readScript(const std::string& path);

// A program ready to play the script: today is the script's date, and the
// statistics and the preferences are kept in stateFolder, a fresh one.
void prepareForScript(Program& program, const Script& script, const std::string& stateFolder);

// The step played on the in-memory surface, its question answered as it
// says; false where its element or command was out of the player's reach.
bool playStep(MemorySurface& surface, const ScriptStep& step);

// The boxes and questions the game put to the player, in order: each box's
// title and text, and for a text question no title and its prompt.
struct AskedQuestion {
    std::string title;
    std::string text;

    bool operator==(const AskedQuestion&) const = default;
};
inline void PrintTo(const AskedQuestion& asked, std::ostream* out)
{
    *out << '"' << asked.title << ": " << asked.text << '"';
}

}  // namespace zivoka::test
