// SPDX-License-Identifier: MIT
// Start-up.
#include "start_program.h"

#include "navigation.h"

#include "settings/preferences_file.h"
#include "settings/settings_file.h"
#include "settings/statistics_file.h"

#include <filesystem>
#include <system_error>

namespace zivoka {

std::string dataDirFrom(const std::string& currentDirectory)
{
    return currentDirectory + static_cast<char>(std::filesystem::path::preferred_separator);
}

namespace {

std::string currentDirectory()
{
    std::error_code error;
    const std::string dir = std::filesystem::current_path(error).string();
    // A vanished current directory leaves the settings file in a relative
    // path, which is still where the player started the game.
    return error ? std::string(".") : dir;
}

}  // namespace

void startProgram(Program& program)
{
    program.dataDir = dataDirFrom(currentDirectory());
    program.settings = Settings{};
    loadSettings(program.settingsPath(), program.settings);
    program.statistics = loadStatistics(program.stateDir);
    program.level = loadLevel(program.stateDir);
    clearStaleTemporaries(program.stateDir);
    program.panel = Panel::None;
    program.windowShown = true;
    moveFocus(program, Control::Toolbar, indexOf(ToolbarButton::Start));
}

}  // namespace zivoka
