// SPDX-License-Identifier: MIT
// What the page's script and its tests read of the game, as JSON written from
// the tables: the keys and the elements they press, the menu, the buttons'
// words, and every control's rectangle.
#pragma once

#include <string>

namespace zivoka::web {

// What the page's script needs to know of the game: a JSON object.
std::string pageData();
// Every control's name, kind, parent and rectangle in pixels: a JSON array.
std::string layoutJson();

}  // namespace zivoka::web
