// SPDX-License-Identifier: MIT
// The intro screen's paper as a vector: its sheet, its squares and its margin.
#include "intro_paper.h"

#include "core/layout.h"

#include <cmath>
#include <cstdio>

namespace zivoka::web {

namespace {

using layout::pixels;

// A length to a thousandth of a pixel, the fewest digits that say it.
std::string decimal(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", std::round(value * 1000) / 1000 + 0.0);
    return text;
}

std::string svgColour(layout::Colour colour)
{
    return "rgb(" + std::to_string(colour.red) + "," + std::to_string(colour.green) + "," +
           std::to_string(colour.blue) + ")";
}

// The paper's grid lines one way across a board of that extent, at the
// picture's scale and from its edge, on either side of it as far as the board goes.
std::string gridLines(int pictureEdge, double scale, int extent, int length, bool vertical)
{
    const layout::Paper& paper = layout::kPaper;
    const double first = pictureEdge + (paper.firstLine + 0.5) * scale;
    const double step = paper.cell * scale;
    std::string path;
    for (double at = first - std::floor(first / step) * step; at < extent; at += step)
        path += vertical ? "M" + decimal(at) + " 0V" + std::to_string(length)
                         : "M0 " + decimal(at) + "H" + std::to_string(length);
    return path;
}

std::string svgStroke(layout::Colour colour, double width, const std::string& path)
{
    return "<path fill='none' stroke='" + svgColour(colour) + "' stroke-width='" + decimal(width) + "' d='" + path +
           "'/>";
}

}  // namespace

// The paper the intro screen is printed on, under the whole board at the
// scale and place the arrangement draws the picture, as a data URL: where
// the board is larger than the picture, its squares and its margin go on
// past the picture's edges, as a vector, as sharp as the screen is fine.
int paperHeight(const touch::Arrangement& arrangement)
{
    return arrangement.height + (arrangement.bands.empty() ? 0 : touch::kMostGrowth);
}

std::string paperUnder(const touch::Arrangement& arrangement)
{
    const layout::Paper& paper = layout::kPaper;
    const layout::PixelRect& intro = arrangement.intro;
    const double across = static_cast<double>(intro.width) / pixels(layout::kClientWidth);
    const double down = static_cast<double>(intro.height) / pixels(layout::kClientHeight);
    const int tall = paperHeight(arrangement);
    const std::string width = std::to_string(arrangement.width), height = std::to_string(tall);
    // The margin's pen covers the pixels the window's picture at twice the scale gives it.
    const double margin = intro.left + (paper.marginLine + paper.marginWidth / 2) * across;
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='" + width + "' height='" + height + "'><rect width='" + width +
        "' height='" + height + "' fill='" + svgColour(paper.sheet) + "'/>" +
        svgStroke(paper.grid, across, gridLines(intro.left, across, arrangement.width, tall, true)) +
        svgStroke(paper.grid, down, gridLines(intro.top, down, tall, arrangement.width, false)) +
        svgStroke(paper.margin, paper.marginWidth * across, "M" + decimal(margin) + " 0V" + height) + "</svg>";
    return "url(\"data:image/svg+xml," + svg + "\")";
}

}  // namespace zivoka::web
