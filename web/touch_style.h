// SPDX-License-Identifier: MIT
// The touch arrangements as the page's style: the rules that move each
// control to its touch row, and the room a growing board shares out.
#pragma once

#include "touch_layout.h"

#include <string>
#include <string_view>

namespace zivoka::web::touch {

// The arrangement's rules for the page's style, within its media query: each
// control moved where its row puts it, and where it grows with the board,
// the slots one target, the count a stepper, the menu's items a finger's
// height. The board's own size is the page's.
std::string touchStyle(const Arrangement& arrangement);

// Where the board grows: its own size and zoom the page's, the room it grows
// by set on it as a length, which its controls' rules take their share of.
std::string growingRoom(const Arrangement& arrangement, std::string_view zoom);

}  // namespace zivoka::web::touch
