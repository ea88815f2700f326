// SPDX-License-Identifier: MIT
// The intro screen's paper under a touch arrangement's whole board, as the
// page's style draws it.
#pragma once

#include "touch_layout.h"

#include <string>

namespace zivoka::web {

// The paper at the scale and place the arrangement draws the intro screen's
// picture, as a data URL for the style: where the board is larger than the
// picture, its squares and its margin go on past the picture's edges.
std::string paperUnder(const touch::Arrangement& arrangement);

// How far down the paper is drawn: as far as the board may grow.
int paperHeight(const touch::Arrangement& arrangement);

}  // namespace zivoka::web
