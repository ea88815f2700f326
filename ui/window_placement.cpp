// SPDX-License-Identifier: MIT
// Where the window opens on its screen.
#include "window_placement.h"

#include <algorithm>
#include <cstdint>

namespace zivoka::ui {

namespace {

// The start of a span of length size centred in [low, high], held so that it
// never begins before low. Reckoned in 64 bits: under a nonsense scale a
// screen's area spans every int, and its width alone does not fit one.
int centred(int low, int high, int size)
{
    const std::int64_t room = std::int64_t{high} - low + 1;
    const std::int64_t start = low + (room - size) / 2;
    return static_cast<int>(std::clamp<std::int64_t>(start, low, high));
}

}  // namespace

QPoint windowPosition(QRect available, QSize window)
{
    return {centred(available.left(), available.right(), window.width()),
            centred(available.top(), available.bottom(), window.height())};
}

}  // namespace zivoka::ui
