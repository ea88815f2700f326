// SPDX-License-Identifier: MIT
// Shared steps on the game panel.
#include "board.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zivoka {

void clearOperationRow(ControlSurface& surface)
{
    for (int k = 0; k < kOperationCount; ++k) {
        surface.setEnabled(Control::Command3, k, false);
        surface.setCaption(Control::Label14, k, "");
    }
}

void markAllFree(ControlSurface& surface, int count)
{
    for (int n = 1; n <= count; ++n)
        surface.setCaption(Control::Command2, n - 1, kFreeMark);
}

std::int16_t operandOf(float value)
{
    constexpr double lowest = std::numeric_limits<std::int16_t>::min();
    constexpr double highest = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::clamp(std::nearbyint(static_cast<double>(value)), lowest, highest));
}

std::int16_t operandOf(const GameState& state, int slot)
{
    return operandOf(state.values[static_cast<std::size_t>(slot) + 1]);
}

}  // namespace zivoka
