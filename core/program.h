// SPDX-License-Identifier: MIT
// The one object a running game is: settings, the example in play, where the
// settings file lives and where chance comes from. Every procedure works on it.
#pragma once

#include "control_surface.h"
#include "game_state.h"
#include "progress.h"
#include "random_source.h"
#include "settings.h"
#include "shared_files.h"
#include "statistics.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zivoka {

struct Program {
    Program(ControlSurface& window, std::unique_ptr<RandomSource> chance)
        : surface(window), random(std::move(chance))
    {
    }

    // The settings file, in the directory fixed at start-up.
    std::string settingsPath() const { return dataDir + "values.dat"; }

    ControlSurface& surface;
    std::unique_ptr<RandomSource> random;
    Settings settings;
    GameState state;
    ExampleChain chain;   // how the current example was built
    std::string dataDir;  // ends with a path separator

    Progress progress;
    Statistics statistics;
    // Where the statistics are kept; empty: nowhere, they last for the run.
    std::string stateDir;
    // Finished examples not yet added to the record on disk; a save that
    // fails keeps them for the next one.
    std::vector<Verdict> unsavedVerdicts;
    // Why the statistics are not being kept, in the player's words; empty while they are.
    std::string statisticsProblem;
    // Where other copies of the game keep the same files apart from this one's.
    SharedFiles* sharedFiles = nullptr;
};

// Ends an example opened from a code: the player's own settings are the
// game's settings again.
inline void restorePlayerSettings(Program& program)
{
    if (program.progress.playerSettings)
        program.settings = *std::exchange(program.progress.playerSettings, std::nullopt);
}

}  // namespace zivoka
