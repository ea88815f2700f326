// SPDX-License-Identifier: MIT
// What the game echoes to a terminal from outside: an argument, a variable
// of the environment, a path made from one, the platform's own words.
#pragma once

#include <string>
#include <string_view>

namespace zivoka {

// The text as a terminal may show it: control characters, and bytes that
// are not UTF-8, written as escapes ("\e[2J", "\x07", "\u009b").
std::string printableText(std::string_view text);

}  // namespace zivoka
