// SPDX-License-Identifier: MIT
// The browser page written from the layout table: its template filled in,
// the controls' markup among it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zivoka::web {

// The page template with its marks filled in and without its comments; empty
// where a mark is missing.
std::optional<std::string> fillPage(std::string page);
// The page showing, for each picture named (its file name without ".svg"),
// the drawings of it at 1x, 2x and 3x ("op_add-1.webp" to "op_add-3.webp", the build's lossless copies
// of the drawings) instead of its SVG.
std::string showDrawnAhead(std::string page, const std::vector<std::string>& pictures);
// The page with a toolbar's picture (its file name without ".svg") written
// into it as the SVG's own markup, its ids made the picture's own: drawn with
// the page at any scale, without a request and a document of its own.
std::string inlineVector(std::string page, std::string_view stem, std::string_view svg);

}  // namespace zivoka::web
