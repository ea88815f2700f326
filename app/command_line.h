// SPDX-License-Identifier: MIT
// The game's command line: where the settings live, help and version.
#pragma once

#include <string>
#include <vector>

namespace zivoka {

struct CommandLine {
    enum class Action { Play, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Play;
    // Keep values.dat in the user's configuration directory, not the current one.
    bool inConfigDirectory = false;
    std::string refusal;  // what was wrong, for Refuse
};

// The arguments after the program's name. Nothing else is taken from them:
// in particular not the options a toolkit would read.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

std::string helpText();
std::string versionText();
// "zivoka: неизвестный параметр «-x»" and where to read more.
std::string refusalText(const CommandLine& commandLine);

}  // namespace zivoka
