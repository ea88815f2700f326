// SPDX-License-Identifier: MIT
// The touch arrangements' style, written from their tables.
#include "touch_style.h"

#include <algorithm>
#include <cstdio>

namespace zivoka::web::touch {

namespace {

std::string px(int value)
{
    return std::to_string(value) + "px";
}

// The share of the room a board grows by that lies above this line of it.
double grownAbove(const Arrangement& arrangement, int line)
{
    double share = 0;
    for (const Band& band : arrangement.bands) {
        const int into = std::clamp(line - band.top, 0, band.bottom - band.top);
        share += band.percent / 100.0 * into / (band.bottom - band.top);
    }
    return share;
}

// A length of the board and its share of the room it grows by.
std::string grown(int pixels, double share)
{
    if (share < 0.00005)
        return px(pixels);
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", share);
    return "calc(" + px(pixels) + " + " + text + " * var(--extra))";
}

// How a control's box grows: its top and its height, in shares of the room.
struct Growth {
    double top = 0, height = 0;
};

Growth growthOf(const Arrangement& arrangement, const TouchPlace& place)
{
    if (arrangement.bands.empty())
        return {};
    const layout::Place* control = windowPlace(place.name);
    const TouchPlace* parent = control && !control->parent.empty() ? find(arrangement, control->parent) : nullptr;
    const int parentTop = parent ? parent->box.top : 0;
    const int top = parentTop + place.box.top;
    const bool grows = place.name == arrangement.growingPanel || (parent && parent->name == arrangement.growingPanel);
    if (grows)
        return {grownAbove(arrangement, top) - grownAbove(arrangement, parentTop),
                grownAbove(arrangement, top + place.box.height) - grownAbove(arrangement, top)};
    if (!parent)
        return {grownAbove(arrangement, top + place.box.height / 2), 0};
    return {};
}

// Marked important: the window's arrangement stands in each control's own
// style attribute, which outranks the style sheet's rules otherwise.
std::string moved(std::string_view name, const PixelRect& box, Growth growth = {})
{
    return "#" + std::string(name) + "{left:" + px(box.left) + "!important;top:" + grown(box.top, growth.top) +
           "!important;width:" + px(box.width) + "!important;height:" + grown(box.height, growth.height) +
           "!important}\n";
}

// A slot is one target: its button, laid over its number, shows only a pick,
// as a letter at the number's side and a frame round it.
std::string slotsAsOneTarget()
{
    std::string css = "[id^=SlotButton_]{z-index:1;background:none!important;border-color:transparent!important;"
                      "color:transparent!important;justify-content:flex-start;align-items:flex-start;padding:3px 6px}\n"
                      "[id^=NumberLabel_]{font-size:13pt!important}\n";
    for (const char* mark : {texts::kMarkA, texts::kMarkB})
        css += "[id^=SlotButton_][data-caption=\"" + std::string(mark) +
               "\"]{color:#fff!important;font-weight:bold;box-shadow:inset 0 0 0 3px #308cc6}\n";
    return css;
}

// Fewer numbers, fewer rows: the rows there are share the numbers' room, so
// that five numbers fill it as ten do. The slots stand two to a row in their
// order; a row is gone where the slot that would begin it is off the board:
// it shows none of a slot's marks. A slot merged away is hidden, but stays
// on the board, so the numbers left never move under a finger.
std::string offTheBoard(int slot)
{
    std::string selector = "#" + layout::controlName("SlotButton", slot);
    for (const char* mark : {texts::kFreeMark, texts::kMarkA, texts::kMarkB})
        selector += ":not([data-caption=\"" + std::string(mark) + "\"])";
    return selector;
}

std::string slotsFillTheirRoom(const Arrangement& arrangement)
{
    const TouchPlace* first = find(arrangement, layout::controlName("SlotButton", 0));
    const TouchPlace* last = find(arrangement, layout::controlName("SlotButton", kMaxNumberCount - 1));
    const TouchPlace* below = find(arrangement, layout::controlName("SlotButton", kSlotsInARow));
    if (!first || !last || !below)
        return {};
    const int gap = below->box.top - first->box.top - first->box.height;
    const int room = last->box.top + last->box.height - first->box.top + gap;
    constexpr int kRows = kMaxNumberCount / kSlotsInARow;
    std::string css;
    for (int rows = kRows - 1; rows * kSlotsInARow >= kMinNumberCount; --rows) {
        const std::string when = offTheBoard(rows * kSlotsInARow);
        for (int slot = 0; slot < rows * kSlotsInARow; ++slot) {
            const int row = slot / kSlotsInARow;
            const int top = first->box.top + row * room / rows;
            const int height = (row + 1) * room / rows - row * room / rows - gap;
            for (const char* control : {"SlotButton", "NumberLabel"}) {
                const std::string name = layout::controlName(control, slot);
                const Growth growth = growthOf(arrangement, TouchPlace{name, {0, top, 0, height}});
                css += "#GamePanel:has(" + when + ") #" + name + "{top:" + grown(top, growth.top) +
                       "!important;height:" + grown(height, growth.height) + "!important}\n";
            }
        }
    }
    return css;
}

// The count as a finger sets it: "−", the number, "+", no bar to drag.
std::string countAsStepper()
{
    return ".scroll .groove{display:none}\n"
           ".scroll::after{content:attr(aria-valuenow);order:1;flex:1;display:flex;align-items:center;"
           "justify-content:center;font-weight:bold}\n"
           ".scroll .more{order:2}\n"
           ".scroll .arrow::after{border:0!important;margin:0!important;font-size:200%;color:#3c3c3c}\n"
           ".scroll .less::after{content:\"\\2212\"}\n"
           ".scroll .more::after{content:\"+\"}\n";
}

}  // namespace

std::string touchStyle(const Arrangement& arrangement)
{
    std::string css;
    for (const TouchPlace& place : arrangement.places)
        css += moved(place.name, place.box, growthOf(arrangement, place));
    for (const layout::Place& place : layout::kPlaces)
        if (place.intro)
            css += moved(place.name, introBox(arrangement, place));
    for (std::size_t i = 0; i < arrangement.toolbarButtons.size(); ++i)
        css += moved(layout::controlName("Toolbar", static_cast<int>(i) + 1), arrangement.toolbarButtons[i]);
    css += ".scroll .arrow{width:" + px(kScrollArrowPixels) + "}\n";
    css += slotsAsOneTarget();
    css += slotsFillTheirRoom(arrangement);
    css += countAsStepper();
    css += "#menu button{min-height:" + px(kFingerPixels) + ";align-items:center}\n";
    // A finger has no keys to be told of, and a result underlined reads as a link to tap.
    css += "#menu kbd{display:none}\n";
    css += "[id^=Preview_]{text-decoration:none!important}\n";
    if (arrangement.menuColumns > 1)
        css += "#menu{display:block;columns:" + std::to_string(arrangement.menuColumns) +
               ";column-gap:0}\n#menu button{width:100%;break-inside:avoid}\n";
    return css;
}

std::string growingRoom(const Arrangement& arrangement, std::string_view zoom)
{
    if (arrangement.bands.empty())
        return {};
    return "--extra:clamp(0px,calc((100vh - " + px(arrangement.roomBelowCss) + ") / " + std::string(zoom) + " - " +
           px(arrangement.height) + ")," + px(kMostGrowth) + ");height:calc(" + px(arrangement.height) +
           " + var(--extra))!important;";
}

}  // namespace zivoka::web::touch
