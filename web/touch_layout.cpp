// SPDX-License-Identifier: MIT
// The touch arrangements' style, and the checks that keep their tables
// whole: a control the layout gains and a table forgets fails the build.
#include "touch_layout.h"

#include <algorithm>
#include <cstdio>

namespace zivoka::web::touch {

namespace {

constexpr const TouchPlace* find(const Arrangement& arrangement, std::string_view name)
{
    for (const TouchPlace& place : arrangement.places)
        if (place.name == name)
            return &place;
    return nullptr;
}

constexpr const layout::Place* windowPlace(std::string_view name)
{
    for (const layout::Place& place : layout::kPlaces)
        if (place.name == name)
            return &place;
    return nullptr;
}

constexpr bool isTarget(const layout::Place& place)
{
    switch (place.kind) {
    case layout::Kind::Button:
    case layout::Kind::CheckBox:
    case layout::Kind::OptionButton:
    case layout::Kind::ScrollBar: return !place.intro;
    case layout::Kind::Toolbar:
    case layout::Kind::Panel:
    case layout::Kind::Label:
    case layout::Kind::Display:
    case layout::Kind::Picture:
    case layout::Kind::Line: break;
    }
    return false;
}

constexpr bool fingerSized(const PixelRect& box)
{
    return box.width >= kFingerPixels && box.height >= kFingerPixels;
}

constexpr bool within(const PixelRect& box, int width, int height)
{
    return box.left >= 0 && box.top >= 0 && box.left + box.width <= width && box.top + box.height <= height;
}

constexpr PixelRect boxOf(const Arrangement& arrangement, const layout::Place& place)
{
    const TouchPlace* touch = find(arrangement, place.name);
    return touch ? touch->box : layout::pixelRectOf(place);
}

// A control of the intro screen where the arrangement draws the screen's picture.
constexpr PixelRect introBox(const Arrangement& arrangement, const layout::Place& place)
{
    const PixelRect box = layout::pixelRectOf(place);
    const PixelRect& intro = arrangement.intro;
    const int width = layout::pixels(layout::kClientWidth);
    const int height = layout::pixels(layout::kClientHeight);
    return {intro.left + box.left * intro.width / width, intro.top + box.top * intro.height / height,
            box.width * intro.width / width, box.height * intro.height / height};
}

// Every row names a control of the window.
constexpr bool everyRowNamesAControl(const Arrangement& arrangement)
{
    for (const TouchPlace& place : arrangement.places)
        if (!windowPlace(place.name))
            return false;
    return true;
}

// Every target a finger's width, the number beside a slot too, since it picks the slot.
constexpr bool everyTargetFingerSized(const Arrangement& arrangement)
{
    for (const layout::Place& place : layout::kPlaces) {
        const PixelRect box = boxOf(arrangement, place);
        if ((isTarget(place) || place.name.starts_with("NumberLabel_")) && !fingerSized(box))
            return false;
        if (place.kind == layout::Kind::ScrollBar && box.height - 2 * kScrollBorderPixels < kFingerPixels)
            return false;
    }
    for (const PixelRect& button : arrangement.toolbarButtons)
        if (!fingerSized(button))
            return false;
    // Fitted to the smallest screen it is for, the board leaves a target of kFingerPixels a finger's width.
    return kFingerPixels * arrangement.smallestScreenWidth >= kFingerCssPixels * arrangement.width &&
           kFingerPixels * arrangement.smallestScreenHeight >= kFingerCssPixels * arrangement.height;
}

// A panel arranged anew has every one of its controls arranged anew, within it.
constexpr bool panelsKeepTheirControls(const Arrangement& arrangement)
{
    for (const layout::Place& place : layout::kPlaces) {
        if (place.parent.empty())
            continue;
        const layout::Place* parent = windowPlace(place.parent);
        if (!parent)
            return false;
        const bool rearranged = find(arrangement, parent->name) != nullptr;
        if (rearranged != (find(arrangement, place.name) != nullptr))
            return false;
        const PixelRect room = boxOf(arrangement, *parent);
        if (!within(boxOf(arrangement, place), room.width, room.height))
            return false;
    }
    return true;
}

// Everything on the board, the toolbar's buttons in the toolbar, and of the
// intro screen's picture all but its own toolbar, which stays hidden.
constexpr bool everythingOnTheBoard(const Arrangement& arrangement)
{
    for (const layout::Place& place : layout::kPlaces) {
        const PixelRect box = place.intro ? introBox(arrangement, place) : boxOf(arrangement, place);
        if (place.parent.empty() && !within(box, arrangement.width, arrangement.height))
            return false;
    }
    const layout::Place* toolbar = windowPlace("Toolbar");
    if (!toolbar)
        return false;
    const PixelRect bar = boxOf(arrangement, *toolbar);
    for (const PixelRect& button : arrangement.toolbarButtons)
        if (!within(button, bar.width, bar.height))
            return false;
    const int introToolbar = layout::pixelRectOf(*toolbar).height;
    const int introHeight = layout::pixels(layout::kClientHeight);
    const PixelRect& intro = arrangement.intro;
    const PixelRect shown{intro.left, 0, intro.width, intro.top + intro.height};
    return intro.top < arrangement.introToolbarHiddenAbove && within(shown, arrangement.width, arrangement.height) &&
           intro.top + (introToolbar * intro.height + introHeight - 1) / introHeight <= arrangement.introToolbarHiddenAbove;
}

constexpr bool overlap(const PixelRect& a, const PixelRect& b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}

// A slot's button and its number pick the same slot: they share their border.
constexpr bool pickTheSameSlot(std::string_view one, std::string_view other)
{
    constexpr std::string_view kButton = "SlotButton_";
    constexpr std::string_view kNumber = "NumberLabel_";
    return one.starts_with(kButton) && other.starts_with(kNumber) &&
           one.substr(kButton.size()) == other.substr(kNumber.size());
}

// The day's label shares its place with the labels never shown beside it:
// a day's example is dealt by no level, and is never the next example after a loss.
constexpr bool neverShownTogether(std::string_view one, std::string_view other)
{
    return one == "DayLabel" && (other == "LevelLabel" || other == "SecondTryLabel");
}

// No two controls of one panel stand on each other: a finger on one would
// touch the other. The panels themselves share their place, one shown at a time.
constexpr bool noControlsOverlap(const Arrangement& arrangement)
{
    constexpr std::size_t kMostRows = 64;
    if (arrangement.places.size() > kMostRows)
        return false;
    std::array<std::string_view, kMostRows> parents{};
    for (std::size_t i = 0; i < arrangement.places.size(); ++i) {
        const layout::Place* place = windowPlace(arrangement.places[i].name);
        parents[i] = place ? place->parent : std::string_view();
    }
    for (std::size_t i = 0; i < arrangement.places.size(); ++i) {
        for (std::size_t j = i + 1; j < arrangement.places.size(); ++j) {
            const TouchPlace& one = arrangement.places[i];
            const TouchPlace& other = arrangement.places[j];
            if (parents[i].empty() || parents[i] != parents[j] || pickTheSameSlot(one.name, other.name) ||
                pickTheSameSlot(other.name, one.name) || neverShownTogether(one.name, other.name) ||
                neverShownTogether(other.name, one.name))
                continue;
            if (overlap(one.box, other.box))
                return false;
        }
    }
    return true;
}

// The slots stand kSlotsInARow to a row in their order, the rows evenly
// spaced, each slot's button over its number: what their rows for fewer
// numbers are worked out from.
constexpr bool slotsStandInRows(const Arrangement& arrangement)
{
    std::array<PixelRect, kMaxNumberCount> slots{};
    for (int slot = 0; slot < kMaxNumberCount; ++slot) {
        const TouchPlace* button = nullptr;
        const TouchPlace* number = nullptr;
        for (const TouchPlace& place : arrangement.places) {
            const std::string_view index = place.name.substr(place.name.find('_') + 1);
            if (index.size() != 1 || index[0] - '0' != slot)
                continue;
            if (place.name.starts_with("SlotButton_"))
                button = &place;
            else if (place.name.starts_with("NumberLabel_"))
                number = &place;
        }
        if (!button || !number || button->box != number->box)
            return false;
        slots[slot] = button->box;
    }
    const int pitch = slots[kSlotsInARow].top - slots[0].top;
    for (int slot = 0; slot < kMaxNumberCount; ++slot) {
        const PixelRect& first = slots[slot % kSlotsInARow];
        if (slots[slot].left != first.left || slots[slot].top != first.top + slot / kSlotsInARow * pitch ||
            slots[slot].height != slots[0].height || (slot % kSlotsInARow && slots[slot].top != slots[slot - 1].top))
            return false;
    }
    return pitch > slots[0].height;
}

// The toolbar has a button for each of the window's.
constexpr bool everyToolbarButtonPlaced(const Arrangement& arrangement)
{
    return arrangement.toolbarButtons.size() == static_cast<std::size_t>(layout::kToolbarButtonCount);
}

// The bands lie in order within the panel that grows, and share out all the room.
constexpr bool bandsShareTheRoom(const Arrangement& arrangement)
{
    if (arrangement.bands.empty())
        return arrangement.growingPanel.empty() && arrangement.roomBelowCss == 0;
    const TouchPlace* panel = find(arrangement, arrangement.growingPanel);
    if (!panel)
        return false;
    int percent = 0;
    int above = panel->box.top;
    for (const Band& band : arrangement.bands) {
        if (band.top < above || band.bottom <= band.top || band.percent <= 0)
            return false;
        above = band.bottom;
        percent += band.percent;
    }
    return percent == 100 && above <= panel->box.top + panel->box.height;
}

constexpr bool every(bool (*check)(const Arrangement&))
{
    for (const Arrangement& arrangement : kArrangements)
        if (!check(arrangement))
            return false;
    return true;
}

static_assert(every(everyRowNamesAControl), "a touch row names no control of the layout");
static_assert(every(everyTargetFingerSized), "a control the player touches has no touch row a finger's width");
static_assert(every(panelsKeepTheirControls), "a control of a rearranged panel has no touch row, or stands outside it");
static_assert(every(everythingOnTheBoard), "a touch row, or the intro screen, stands outside the board");
static_assert(every(noControlsOverlap), "two touch rows of one panel overlap");
static_assert(every(everyToolbarButtonPlaced), "a touch arrangement places too few or too many toolbar buttons");
static_assert(every(slotsStandInRows), "a touch arrangement's slots stand out of their rows, or a slot's button is not over its number");
static_assert(every(bandsShareTheRoom), "a board's bands stand out of order, outside its growing panel, or share out other than all its room");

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
