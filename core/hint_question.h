// SPDX-License-Identifier: MIT
// A hint asked for and not yet answered: everything the search needs, copied
// out of the game, so that it can run away from the interface while the
// player plays on; and what it found, in the player's words.
#pragma once

#include "game_state.h"
#include "settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zivoka {

struct HintQuestion {
    Settings settings;
    float answer = 0.0f;
    ExampleChain chain;       // how the example was built
    std::vector<float> live;  // the numbers on the board now
    // Before each of the player's merges, in order: the numbers on the board
    // then, and the merge in the solution's words ("-7 × 4").
    std::vector<std::vector<float>> before;
    std::vector<std::string> merges;
};

struct HintAnswer {
    std::string text;
    // Where the answer was lost: the merges to keep if the player takes the rest back.
    std::optional<std::size_t> keepMoves;
    // Whether the board as it is can still reach the answer.
    bool reachable = false;

    bool operator==(const HintAnswer&) const = default;
};

struct HintSearch {
    std::uint32_t id = 0;
    HintQuestion question;
};

}  // namespace zivoka
