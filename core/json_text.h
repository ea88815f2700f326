// SPDX-License-Identifier: MIT
// Text as a JSON string, for everything the game writes as JSON: the view
// for the page's tests, the page's own data, the tools' lists.
#pragma once

#include <string>
#include <string_view>

namespace zivoka {

// The text in quotes, its quotes, backslashes and control characters escaped;
// the rest, UTF-8 included, as it is.
std::string jsonString(std::string_view text);

}  // namespace zivoka
