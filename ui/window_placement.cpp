// SPDX-License-Identifier: MIT
// Where the window opens on its screen.
#include "window_placement.h"

#include <algorithm>

namespace zivoka::ui {

namespace {

// The start of a span of length size centred in [low, low + room), held so
// that it never begins before low.
int centred(int low, int room, int size)
{
    const int start = low + (room - size) / 2;
    return std::max(low, start);
}

}  // namespace

QPoint windowPosition(QRect available, QSize window)
{
    return {centred(available.left(), available.width(), window.width()),
            centred(available.top(), available.height(), window.height())};
}

}  // namespace zivoka::ui
