// SPDX-License-Identifier: MIT
// What must hold between the game and any surface after every event: the
// soak test on the real window and the fuzzer on the in-memory surface both
// check it.
#pragma once

#include "core/controls.h"
#include "core/memory_surface.h"
#include "core/program.h"

#include <functional>
#include <string>

namespace zivoka::test {

// How the checker sees a control on the surface under test.
struct ControlView {
    std::function<bool(Control, int)> shown;
    std::function<bool(Control, int)> enabled;
    std::function<std::string(Control, int)> caption;
};

// Empty when the settings are in range and the game panel, where shown,
// agrees with the game: marks with the picks, shown slots with the numbers
// left and the live slots, board numbers within 16 bits, enabled operations with their previews.
// Otherwise what disagrees.
std::string disagreement(const Program& program, const ControlView& view);

// The same, of the in-memory surface.
std::string disagreement(const Program& program, const MemorySurface& surface);

}  // namespace zivoka::test
