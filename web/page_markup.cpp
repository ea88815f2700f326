// SPDX-License-Identifier: MIT
// The page's markup and its layout data, written from the layout table.
#include "page_markup.h"

#include "control_markup.h"
#include "intro_paper.h"
#include "page_data.h"
#include "touch_style.h"

#include "core/json_text.h"
#include "core/layout.h"
#include "core/operation.h"
#include "core/settings.h"
#include "core/texts.h"
#include "core/view.h"
#include "storage_folder.h"
#include "touch_layout.h"

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdio>

namespace zivoka::web {

namespace {

using layout::pixels;

// The faces the window's font stands for, not the font itself: that is a
// bitmap face no browser draws, and its name alone cost the first frame a
// lookup of the family that always failed.
std::string fontFamilies()
{
    std::string families;
    for (std::string_view family : layout::kFontSubstitutes)
        families += "'" + std::string(family) + "',";
    return families + "sans-serif";
}

// Every place the mark stands; false where it stands nowhere.
bool replace(std::string& page, std::string_view mark, const std::string& with)
{
    bool found = false;
    for (auto at = page.find(mark); at != std::string::npos; at = page.find(mark, at + with.size())) {
        page.replace(at, mark.size(), with);
        found = true;
    }
    return found;
}

// Where what stands at `at` ends: just past the first `end` after it.
std::size_t pastEnd(std::string_view page, std::size_t at, std::string_view end)
{
    const auto found = page.find(end, at);
    return found == std::string_view::npos ? page.size() : found + end.size();
}

// A line that holds a script's comment and nothing else, starting at `at`.
bool commentLine(std::string_view page, std::size_t at)
{
    if (at != 0 && page[at - 1] != '\n')
        return false;
    const auto text = page.find_first_not_of(" \t", at);
    return text != std::string_view::npos && page.compare(text, 2, "//") == 0;
}

// The template's comments are for whoever reads it: the page goes to the
// player without them, as each costs bytes and parsing before the first frame.
// They are its markup's, its style's and its scripts' block comments and its
// scripts' lines of comment; the template has none of those marks in a string.
std::string withoutComments(std::string_view page)
{
    std::string kept;
    kept.reserve(page.size());
    for (std::size_t at = 0; at < page.size();) {
        if (page.compare(at, 4, "<!--") == 0)
            at = pastEnd(page, at, "-->");
        else if (page.compare(at, 2, "/*") == 0)
            at = pastEnd(page, at, "*/");
        else if (commentLine(page, at))
            at = pastEnd(page, at, "\n");
        else
            kept += page[at++];
    }
    return kept;
}

// The board's zoom that fits a board of this size to the screen: the lesser of
// the two ratios (atan2 of two lengths, then its tangent, is their ratio as a
// number), rounded down to a thousandth after a ten-thousandth is added, as
// the tangent of the window's own size comes out a hair under 1.
std::string fitToScreen(int width, int height)
{
    return "round(down, min(tan(atan2(100vw, " + px(width) + ")), tan(atan2(100vh, " + px(height) +
           "))) + 0.0001, 0.001)";
}

// A touch arrangement's zoom. Where it keeps room beside the board, the
// board gives it up only as far as its targets stay a finger's width.
std::string fitArrangement(const touch::Arrangement& arrangement)
{
    if (arrangement.roomBesideCss == 0)
        return fitToScreen(arrangement.width, arrangement.height);
    // The least zoom that keeps a finger's width, rounded up to the thousandth the zoom is rounded to.
    const int finger = (touch::kFingerCssPixels * 1000 + touch::kFingerPixels - 1) / touch::kFingerPixels;
    return "round(down, min(max(tan(atan2(100vw - " + px(arrangement.roomBesideCss) + ", " + px(arrangement.width) +
           ")), " + std::to_string(finger / 1000) + "." + std::to_string(1000 + finger % 1000).substr(1) +
           "), tan(atan2(100vh, " + px(arrangement.height) + "))) + 0.0001, 0.001)";
}

// The room kept beside the board, as far as the screen has it: the board and
// the room are centred together.
std::string roomBeside(const touch::Arrangement& arrangement)
{
    if (arrangement.roomBesideCss == 0)
        return {};
    return "main{margin-right:clamp(0px,calc(100vw - " + px(arrangement.width) + " * var(--zoom))," +
           px(arrangement.roomBesideCss) + ")}\n";
}

// Each touch arrangement within its media query: the board's size and zoom,
// the intro screen's picture where the arrangement draws it on its paper, the controls.
std::string touchArrangements()
{
    std::string css;
    for (const touch::Arrangement& arrangement : touch::kArrangements) {
        const layout::PixelRect& intro = arrangement.intro;
        css += "@media " + std::string(arrangement.mediaQuery) + " {\n:root{--zoom:" + fitArrangement(arrangement) +
               "}\n" + roomBeside(arrangement) + "#window{width:" + px(arrangement.width) + ";height:" +
               px(arrangement.height) + ";zoom:var(--zoom);" + touch::growingRoom(arrangement, "var(--zoom)") +
               "background-image:var(--intro)," + paperUnder(arrangement) + ";background-position:" +
               px(intro.left) + " " + px(intro.top) + ",0 0;background-size:" + px(intro.width) + " " +
               px(intro.height) + "," + px(arrangement.width) + " " + px(paperHeight(arrangement)) + "}\n" +
               touch::touchStyle(arrangement) + "}\n";
    }
    return css;
}

}  // namespace

std::string showDrawnAhead(std::string page, const std::vector<std::string>& pictures)
{
    for (const std::string& stem : pictures) {
        const std::string svg = "src=\"" + escapeMarkup(stem + ".svg") + "\"";
        const std::string one = escapeMarkup(stem + "-1.webp");
        const std::string drawn = "src=\"" + one + "\" srcset=\"" + one + " 1x, " + escapeMarkup(stem + "-2.webp") +
                                  " 2x, " + escapeMarkup(stem + "-3.webp") + " 3x\"";
        replace(page, svg, drawn);
    }
    return page;
}

namespace {

// Every name that follows `before` in a picture given the picture's prefix:
// its own ids and the references to them stay its own on a page of several.
void prefixNames(std::string& svg, std::string_view before, std::string_view prefix)
{
    for (auto at = svg.find(before); at != std::string::npos; at = svg.find(before, at + before.size())) {
        svg.insert(at + before.size(), std::string(prefix) + "-");
        at += prefix.size() + 1;
    }
}

}  // namespace

std::string inlineVector(std::string page, std::string_view stem, std::string_view svg)
{
    const std::string image = picture(std::string(stem) + ".svg", layout::kToolbarIconPixels, false);
    const auto opening = svg.find("<svg ");
    if (opening == std::string_view::npos)
        return page;
    std::string vector(svg.substr(opening));
    while (!vector.empty() && std::isspace(static_cast<unsigned char>(vector.back())))
        vector.pop_back();
    prefixNames(vector, " id=\"", stem);
    prefixNames(vector, "url(#", stem);
    prefixNames(vector, "href=\"#", stem);
    // A picture beside its caption: nothing of its own to say or to reach.
    vector.insert(5, "aria-hidden=\"true\" ");
    replace(page, image, vector);
    return page;
}

std::optional<std::string> fillPage(std::string page)
{
    page = withoutComments(page);
    const bool filled = replace(page, "@FAMILY@", fontFamilies()) &&
                        replace(page, "@WIDTH@", px(pixels(layout::kClientWidth))) &&
                        replace(page, "@HEIGHT@", px(pixels(layout::kClientHeight))) &&
                        replace(page, "@FIT@", fitToScreen(pixels(layout::kClientWidth), pixels(layout::kClientHeight))) &&
                        replace(page, "@TOOL_ICON@", px(layout::kToolbarIconPixels)) &&
                        replace(page, "@OPERATION_ICON@", px(layout::kOperationIconPixels)) &&
                        replace(page, "@STORAGE@", jsonString(kStorageFolder)) &&
                        replace(page, "@TOUCH@", touchArrangements()) && replace(page, "@CONTROLS@", controlsMarkup()) &&
                        replace(page, "@DATA@", pageData());
    if (!filled || !replace(page, "@TITLE@", escapeMarkup(texts::kWindowTitle)))
        return std::nullopt;
    return page;
}

}  // namespace zivoka::web