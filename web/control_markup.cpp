// SPDX-License-Identifier: MIT
// The page's controls' markup, written from the layout table.
#include "control_markup.h"

#include "core/keys.h"
#include "core/layout.h"
#include "core/operation.h"
#include "core/settings.h"
#include "core/texts.h"
#include "core/tooltips.h"
#include "core/view.h"

#include <cstdio>

namespace zivoka::web {

// Builds the HTML of the board in one walk over the layout table. controlsMarkup hands each place
// to controlMarkup, which picks an element by the place's kind and lets opening write the id,
// classes, inline style and tooltip they share. The helpers return strings and keep no state; only
// controlsMarkup remembers which panel is open. Table order therefore matters: a panel's controls
// must follow it directly, since a place with another parent closes the panel.
std::string px(int value)
{
    return std::to_string(value) + "px";
}

// A panel's pictures are fetched when their panel is first drawn: the page's
// first frame waits for none of them.
std::string picture(std::string_view file, int size, bool inPanel)
{
    const std::string side = std::to_string(size);
    // The fixed width and height hold the picture's room before its file arrives.
    return "<img src=\"" + escapeMarkup(file) + "\" width=\"" + side + "\" height=\"" + side + "\"" +
           (inPanel ? " loading=\"lazy\"" : "") + " alt=\"\">";
}

namespace {

using layout::Kind;
using layout::Place;
using layout::pixels;

std::string boxStyle(const layout::PixelRect& box)
{
    return "left:" + px(box.left) + ";top:" + px(box.top) + ";width:" + px(box.width) + ";height:" + px(box.height);
}

std::string fontStyle(layout::Font font)
{
    const layout::FontStyle& style = layout::styleOf(font);
    char points[16];
    // The %g form drops trailing zeros: 8.0 gives 8pt and 8.25 gives 8.25pt.
    std::snprintf(points, sizeof points, "%gpt", style.points);
    // The font shorthand takes weight, then size, then family, so the pieces must be added in this
    // order. Underlining is no part of the shorthand and needs its own property.
    std::string css = "font:";
    css += style.bold ? "bold " : "";
    css += points;
    css += " var(--family)";
    if (style.underline)
        css += ";text-decoration:underline";
    return css;
}

std::string styleOf(const Place& place)
{
    return boxStyle(layout::pixelRectOf(place)) + ";" + fontStyle(place.font);
}

// Center leaves the switch and shares the last return, which also serves a value without a case.
const char* alignClass(layout::Align align)
{
    switch (align) {
    case layout::Align::TopLeft: return "top-left";
    case layout::Align::TopCenter: return "top-center";
    case layout::Align::CenterLeft: return "center-left";
    case layout::Align::Center: break;
    }
    return "center";
}

// Each word brings its own leading space, as callers append it straight to the alignment class:
// center and Answer give "center answer", and Plain adds nothing.
const char* inkClass(layout::Ink ink)
{
    switch (ink) {
    case layout::Ink::Answer: return " answer";
    case layout::Ink::Number: return " number";
    case layout::Ink::Link: return " link";
    case layout::Ink::Plain: break;
    }
    return "";
}

// The window's tooltip of the element, as the browser shows one: naming its key.
std::string tooltip(Control control, int index)
{
    // Gives a whole attribute with its leading space, or nothing, so callers can append it
    // unconditionally.
    const std::string tip = tooltipOf(control, index);
    return tip.empty() ? std::string() : " title=\"" + escapeMarkup(tip) + "\"";
}

std::string tooltip(std::string_view elementName)
{
    // A place whose name belongs to no control element gets no tooltip.
    const auto element = elementOfId(elementName);
    return element ? tooltip(element->first, element->second) : std::string();
}

// Leaves the start tag unfinished: the caller adds its own attributes and must then close it. The
// classes go in unescaped, so they must be words of this code and not text from the table.
std::string opening(const Place& place, const char* element, const std::string& classes)
{
    std::string html = "<";
    html += element;
    html += " id=\"" + escapeMarkup(place.name) + "\" class=\"" + classes + (place.intro ? " intro" : "") +
            "\" style=\"" + styleOf(place) + "\"" + tooltip(place.name);
    return html;
}

std::string startingState(const Place& place)
{
    // The first entry with the place's name decides. A place not listed gets no attribute, so it
    // starts unchecked and enabled.
    for (const layout::StartingState& state : layout::kStartingStates)
        if (state.name == place.name)
            return std::string(state.checked ? " checked" : "") + (state.enabled ? "" : " disabled");
    return {};
}

std::string toolbarMarkup(const Place& place)
{
    std::string html = opening(place, "div", "toolbar") + " role=\"toolbar\">";
    for (int i = 0; i < layout::kToolbarButtonCount; ++i) {
        const layout::ToolbarButton& button = layout::kToolbarButtons[static_cast<std::size_t>(i)];
        // Ids and tooltips count from 1, because the toolbar itself is element 0: entry 0 of the
        // table becomes Toolbar_1. The pictures load at once, since the toolbar is in no panel.
        html += "<button type=\"button\" class=\"tool\" id=\"Toolbar_" + std::to_string(i + 1) + "\" style=\"" +
                boxStyle(button.pixels) + "\"" + tooltip(Control::Toolbar, i + 1) + ">" +
                picture(button.picture, layout::kToolbarIconPixels, false) + "<span>" + escapeMarkup(button.caption) +
                "</span></button>";
    }
    return html + "</div>";
}

std::string controlMarkup(const Place& place)
{
    const std::string text = escapeMarkup(place.text);
    const std::string align = alignClass(place.align);
    switch (place.kind) {
    case Kind::Toolbar: return toolbarMarkup(place);
    case Kind::Panel:
        // The text serves twice, as the group's accessible name and as the visible title.
        return opening(place, "section", "panel") + " role=\"group\" aria-label=\"" + text + "\" hidden><span class=\"title\">" +
               text + "</span>";  // closed after its controls
    case Kind::Label:
        return opening(place, "div", "label " + align + inkClass(place.ink) + (place.wraps ? " wraps" : "")) + ">" +
               text + "</div>";
    case Kind::Display:
        // Read on the way, as the window's are: a new answer is said once, with
        // the slot the keyboard goes to (a region of its own would say it again,
        // and again each time a box closes and the board comes back).
        // The answer is a stop of Tab of its own, as on the window.
        return opening(place, "div", "label display " + align + inkClass(place.ink)) +
               (place.ink == layout::Ink::Answer ? " tabindex=\"0\"" : "") + ">" + text + "</div>";
    case Kind::Picture:
        // The title is drawn without a picture file, so it needs a role and a label to be
        // announced. This test must come before the intro one, or a title on the intro screen
        // would lose both.
        if (place.picture == "title")
            return opening(place, "div", "picture title") + " role=\"img\" aria-label=\"Зивока\"></div>";
        // The intro screen's pictures are printed on its paper: not fetched again.
        if (place.intro)
            return opening(place, "div", "picture") + "></div>";
        return opening(place, "img", "picture") + " src=\"" + escapeMarkup(place.picture) + "\" loading=\"lazy\" alt=\"\">";
    case Kind::Line: return opening(place, "div", "line") + "></div>";
    case Kind::Button:
        // A button with a picture shows the picture alone; its text is not written.
        return opening(place, "button", "button " + align + (place.font == layout::Font::Small ? " small" : "")) +
               " type=\"button\">" +
               (place.picture.empty() ? text : picture(place.picture, layout::kOperationIconPixels, true)) + "</button>";
    case Kind::CheckBox:
        // The id stands on the label and not on the input inside it. The nesting lets a click on
        // the text switch the box.
        return opening(place, "label", "check") + "><input type=\"checkbox\"" + startingState(place) + "><span>" + text +
               "</span></label>";
    case Kind::OptionButton: {
        // Options whose names agree up to the first underscore form one group, where choosing one
        // clears the others: Name_1 and Name_2 both give Name. A name without an underscore is its
        // own group.
        const std::string group(place.name.substr(0, place.name.find('_')));
        return opening(place, "label", "check") + "><input type=\"radio\" name=\"" + group + "\"" + startingState(place) +
               "><span>" + text + "</span></label>";
    }
    // The bar starts at its minimum. A plain div has no value of its own, so the range and the
    // value are stated as attributes.
    case Kind::ScrollBar:
        // Drawn as the window's scroll bar: an arrow at each end and a handle between.
        return opening(place, "div", "scroll") + " role=\"scrollbar\" tabindex=\"0\" aria-orientation=\"horizontal\"" +
               " aria-valuemin=\"" + std::to_string(kMinNumberCount) + "\" aria-valuemax=\"" +
               std::to_string(kMaxNumberCount) + "\" aria-valuenow=\"" + std::to_string(kMinNumberCount) +
               "\"><span class=\"arrow less\"></span><span class=\"groove\"><span class=\"handle\"></span></span>" +
               "<span class=\"arrow more\"></span></div>";
    }
    return {};
}

// With no panel open this adds nothing, so it can be called again after the last place.
void closePanel(std::string& html, std::string_view& open)
{
    if (!open.empty())
        html += "</section>\n";
    open = {};
}

}  // namespace

std::string escapeMarkup(std::string_view text)
{
    std::string out;
    // Each source character is replaced once, so escaping a text twice would spoil it. Single
    // quotes stay as they are, hence attributes here take double quotes. Bytes of UTF-8 letters
    // pass through unchanged.
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string controlsMarkup()
{
    std::string html;
    std::string_view openPanel;
    for (const Place& place : layout::kPlaces) {
        // An empty name means no open panel, which matches the empty parent of a top-level place.
        // After panel P, a child with parent P stays inside; the next place with an empty parent
        // closes P first, even if it is a panel itself.
        if (place.parent != openPanel)
            closePanel(html, openPanel);
        html += controlMarkup(place);
        if (place.kind == Kind::Panel)
            openPanel = place.name;
        else
            html += "\n";
    }
    // Closes a panel whose controls end the table.
    closePanel(html, openPanel);
    return html;
}

}  // namespace zivoka::web
