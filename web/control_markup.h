// SPDX-License-Identifier: MIT
// The page's controls as markup, each where the layout table puts it.
#pragma once

#include <string>
#include <string_view>

namespace zivoka::web {

// Text made safe to stand in markup or in a quoted attribute.
std::string escapeMarkup(std::string_view text);

// Every control of the layout, each where the layout puts it.
std::string controlsMarkup();

// A length in the board's pixels, as the page's style writes it.
std::string px(int value);
// A picture of this side, its file named; a panel's loads with its panel.
std::string picture(std::string_view file, int size, bool inPanel);

}  // namespace zivoka::web
