// SPDX-License-Identifier: MIT
// The user's own directories.
#include "user_directories.h"

#include "printable_text.h"
#include "core/texts.h"
#include "settings/private_directory.h"

#include <cerrno>

#include <unistd.h>

namespace zivoka {

namespace {

// An unset variable is null and an empty one starts with the terminating zero, so both fail here
// just as a relative path does.
bool isAbsolutePath(const char* path)
{
    return path != nullptr && path[0] == '/';
}

// The XDG variable's directory, else the one under home, with the game's folder in it.
std::string userDirectory(const char* xdgVariable, const char* home, const char* underHome)
{
    // A relative XDG value is passed over for home, not joined to the current directory. With "/x"
    // the result is "/x/zivoka"; without it, home "/h" gives "/h/.config/zivoka" for the settings.
    if (isAbsolutePath(xdgVariable))
        return std::string(xdgVariable) + "/zivoka";
    if (isAbsolutePath(home))
        return std::string(home) + underHome + "/zivoka";
    return {};
}

}  // namespace

std::string configDirectory(const char* xdgConfigHome, const char* home)
{
    return userDirectory(xdgConfigHome, home, "/.config");
}

std::string stateDirectory(const char* xdgStateHome, const char* home)
{
    return userDirectory(xdgStateHome, home, "/.local/state");
}

// Must run before startProgram, which loads the statistics and the level from stateDir.
void keepStatisticsInStateDirectory(Program& program, const char* xdgStateHome, const char* home)
{
    program.stateDir = stateDirectory(xdgStateHome, home);
    if (program.stateDir.empty())
        program.statisticsProblem =
            texts::fill(texts::kStatisticsNotKept, {texts::kNoStateDirectory, "$XDG_STATE_HOME/zivoka"});
}

// Nothing returned means success; otherwise the words say what failed. startProgram takes the data
// directory from the current one, so the change made here must come first.
std::optional<std::string> enterConfigDirectory(const char* xdgConfigHome, const char* home)
{
    const std::string dir = configDirectory(xdgConfigHome, home);
    if (dir.empty())
        return "не задан ни XDG_CONFIG_HOME, ни HOME";
    int error = makePrivateDirectories(dir);
    // chdir is tried only once the directories exist, and errno is read at once, before another
    // call can overwrite it.
    if (error == 0 && ::chdir(dir.c_str()) != 0)
        error = errno;
    if (error != 0)
        return printableText(dir) + ": " + texts::systemErrorWords(error);
    return std::nullopt;
}

}  // namespace zivoka
