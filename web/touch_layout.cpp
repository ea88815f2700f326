// SPDX-License-Identifier: MIT
// The touch arrangement's style, and the checks that keep its table whole:
// a control the layout gains and this table forgets fails the build.
#include "touch_layout.h"

namespace zivoka::web::touch {

namespace {

constexpr const TouchPlace* find(std::string_view name)
{
    for (const TouchPlace& place : kPlaces)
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

constexpr PixelRect boxOf(const layout::Place& place)
{
    const TouchPlace* touch = find(place.name);
    return touch ? touch->box : layout::pixelRectOf(place);
}

// Every row names a control of the window.
constexpr bool everyRowNamesAControl()
{
    for (const TouchPlace& place : kPlaces)
        if (!windowPlace(place.name))
            return false;
    return true;
}

// Every target a finger's width, the number beside a slot too, since it picks the slot.
constexpr bool everyTargetFingerSized()
{
    for (const layout::Place& place : layout::kPlaces) {
        if ((isTarget(place) || place.name.starts_with("NumberLabel_")) && !fingerSized(boxOf(place)))
            return false;
        if (place.kind == layout::Kind::ScrollBar && boxOf(place).height - 2 * kScrollBorderPixels < kFingerPixels)
            return false;
    }
    for (const PixelRect& button : kToolbarButtons)
        if (!fingerSized(button))
            return false;
    return true;
}

// A panel arranged anew has every one of its controls arranged anew, within it.
constexpr bool panelsKeepTheirControls()
{
    for (const layout::Place& place : layout::kPlaces) {
        if (place.parent.empty())
            continue;
        const layout::Place* parent = windowPlace(place.parent);
        if (!parent)
            return false;
        const bool rearranged = find(parent->name) != nullptr;
        if (rearranged != (find(place.name) != nullptr))
            return false;
        const PixelRect room = boxOf(*parent);
        if (!within(boxOf(place), room.width, room.height))
            return false;
    }
    return true;
}

constexpr bool everythingOnTheBoard()
{
    for (const layout::Place& place : layout::kPlaces)
        if (place.parent.empty() && !within(boxOf(place), kBoardWidth, kBoardHeight))
            return false;
    for (const PixelRect& button : kToolbarButtons)
        if (!within(button, kBoardWidth, kToolbarHeight))
            return false;
    return true;
}

static_assert(everyRowNamesAControl(), "a touch row names no control of the layout");
static_assert(everyTargetFingerSized(), "a control the player touches has no touch row a finger's width");
static_assert(panelsKeepTheirControls(), "a control of a rearranged panel has no touch row, or stands outside it");
static_assert(everythingOnTheBoard(), "a touch row stands outside the board");

std::string px(int value)
{
    return std::to_string(value) + "px";
}

// Marked important: the window's arrangement stands in each control's own
// style attribute, which outranks the style sheet's rules otherwise.
std::string moved(std::string_view name, const PixelRect& box)
{
    return "#" + std::string(name) + "{left:" + px(box.left) + "!important;top:" + px(box.top) +
           "!important;width:" + px(box.width) + "!important;height:" + px(box.height) + "!important}\n";
}

}  // namespace

std::string touchStyle()
{
    std::string css;
    for (const TouchPlace& place : kPlaces)
        css += moved(place.name, place.box);
    for (int i = 0; i < layout::kToolbarButtonCount; ++i)
        css += moved(layout::controlName("Toolbar", i + 1), kToolbarButtons[static_cast<std::size_t>(i)]);
    css += ".scroll .arrow{width:" + px(kScrollArrowPixels) + "}\n";
    css += "#menu button{min-height:" + px(kFingerPixels) + ";align-items:center}\n";
    return css;
}

}  // namespace zivoka::web::touch
