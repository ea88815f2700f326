// SPDX-License-Identifier: MIT
// The user's own directories.
#include "user_directories.h"

#include "core/texts.h"

#include <filesystem>
#include <system_error>

namespace zivoka {

namespace {

// Chooses the user's directories from environment values passed in as pointers, then points the
// program or the process at them. A value counts only if it is non-null and starts with '/', so
// unset, empty and relative ones fall through to the next choice. Both setup functions must run
// before startProgram, which reads the current directory and loads the statistics from stateDir.
bool isAbsolutePath(const char* path)
{
    return path != nullptr && path[0] == '/';
}

// The XDG variable's directory, else the one under home, with the game's folder in it.
std::string userDirectory(const char* xdgVariable, const char* home, const char* underHome)
{
    if (isAbsolutePath(xdgVariable))
        return std::string(xdgVariable) + "/zivoka";
    if (isAbsolutePath(home))
        return std::string(home) + underHome + "/zivoka";
    // Both callers take the empty string to mean that no directory could be named.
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

void keepStatisticsInStateDirectory(Program& program, const char* xdgStateHome, const char* home)
{
    program.stateDir = stateDirectory(xdgStateHome, home);
    if (program.stateDir.empty())
        program.statisticsProblem =
            texts::fill(texts::kStatisticsNotKept, {texts::kNoStateDirectory, "$XDG_STATE_HOME/zivoka"});
}

std::optional<std::string> enterConfigDirectory(const char* xdgConfigHome, const char* home)
{
    const std::string dir = configDirectory(xdgConfigHome, home);
    if (dir.empty())
        return "не задан ни XDG_CONFIG_HOME, ни HOME";
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // Entered only after creation succeeded, since this call reuses the error code and would
    // overwrite the first failure. A directory that already exists is no error.
    if (!error)
        std::filesystem::current_path(dir, error);
    if (error)
        return dir + ": " + error.message();
    return std::nullopt;
}

}  // namespace zivoka
