// SPDX-License-Identifier: MIT
// The checks that keep the touch arrangements' tables whole: a control the
// layout gains and a table forgets fails the build.
#include "touch_layout.h"

#include <algorithm>

namespace zivoka::web::touch {

namespace {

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

}  // namespace

}  // namespace zivoka::web::touch
