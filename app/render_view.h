// SPDX-License-Identifier: MIT
// The one picture of the game: its state rendered into the view every
// surface draws. Pure: the same program gives the same view.
#pragma once

#include "core/program.h"
#include "core/view.h"

namespace zivoka {

View renderView(const Program& program);

// The caption a control element starts with, as the layout gives it.
std::string startingCaption(Control control, int index);
// The window as the layout builds it: every caption the layout's, every
// control shown and enabled but where the layout starts it otherwise.
View startingView();

}  // namespace zivoka
