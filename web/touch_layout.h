// SPDX-License-Identifier: MIT
// The board as the page arranges it on a touch screen: every target a
// finger's width. Upright, the board keeps the window's width, the slots in
// two columns and the operations in two rows of three; on its side, the
// toolbar stands down the left edge, the operations beside the slots and the
// settings in two columns, so that the board is short enough for a phone on
// its side with the browser's bar above it. The window's arrangement stays as
// it is for a mouse.
#pragma once

#include "core/command.h"
#include "core/layout.h"
#include "core/settings.h"
#include "core/texts.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace zivoka::web::touch {

using layout::PixelRect;

// A finger's target once the board is fitted to the smallest screen its
// arrangement is for: 44 CSS px.
inline constexpr int kFingerCssPixels = 44;
inline constexpr int kFingerPixels = 48;
inline constexpr int kUprightWidth = layout::pixels(layout::kClientWidth);

// The slots stand this many to a row, in their order.
inline constexpr int kSlotsInARow = 2;

struct TouchPlace {
    std::string_view name;  // the control's name in the layout table
    PixelRect box;          // in pixels, from its parent's top left
};

// The toolbar is taller than the window's: its buttons are a finger's height.
inline constexpr int kToolbarHeight = 56;
inline constexpr std::array<PixelRect, layout::kToolbarButtonCount> kToolbarRow{{
    {2, 2, 95, 52},
    {99, 2, 95, 52},
    {196, 2, 95, 52},
    {293, 2, 95, 52},
}};
// On its side the toolbar is a column down the board's left edge.
inline constexpr int kToolbarColumnWidth = 84;
inline constexpr std::array<PixelRect, layout::kToolbarButtonCount> kToolbarColumn{{
    {2, 2, 80, 56},
    {2, 60, 80, 56},
    {2, 118, 80, 56},
    {2, 176, 80, 56},
}};

// The menu's commands as buttons, in the room the board leaves: each a
// command of the key table, with its caption. "Поделиться" stands only once
// there is something to share.
struct CommandButton {
    Command command;
    std::string_view caption;
};
inline constexpr auto kCommandButtons = std::to_array<CommandButton>({
    {Command::Undo, texts::kUndoButton},
    {Command::Hint, texts::kHintItem},
    {Command::ExampleOfTheDay, texts::kExampleOfTheDayItem},
    {Command::Statistics, texts::kStatisticsItem},
    {Command::ShareResult, texts::kShareButton},
});
// Their buttons are at least a finger's size, with this gap between them.
inline constexpr int kCommandButtonGap = 4;

// A screen taller than the board, once the board fills its width, gives the
// board that much more room, shared out between bands of it: each from its
// top to its bottom, in the board's pixels before it grows, taking its
// percent of the room. The game panel's controls within a band grow with it,
// those below it move down; another panel moves down whole, by the room
// grown above its middle.
struct Band {
    int top, bottom;
    int percent;
};
// Upright, most of the room goes to the numbers, then to the operations.
// Upright, most of the room goes to the numbers; the operations move down,
// a little taller, and the row under them with them.
inline constexpr auto kUprightBands = std::to_array<Band>({
    {130, 396, 65},
    {397, 407, 10},
    {408, 464, 5},
    {465, 469, 5},
    {470, 526, 5},
    {526, 528, 10},
});
// The row of the menu's commands, kept under the board where it grows, and
// their column, kept beside a board on its side: its longest caption and a gap.
inline constexpr int kCommandRowCssPixels = kFingerCssPixels + 2 * kCommandButtonGap;
inline constexpr int kCommandColumnCssPixels = 90;

inline constexpr auto kUprightPlaces = std::to_array<TouchPlace>({
    {"Toolbar", {0, 0, kUprightWidth, kToolbarHeight}},

    {"GamePanel", {4, 58, 383, 546}},
    {"NumbersTitle", {8, 26, 180, 17}},
    {"AnswerTitle", {200, 26, 52, 17}},
    {"Answer", {256, 20, 119, 30}},
    {"Solvable", {200, 52, 175, 17}},
    {"DayLabel", {212, 470, 104, 70}},
    {"LevelLabel", {212, 470, 104, 34}},
    {"SecondTryLabel", {212, 506, 104, 34}},
    // The slots two to a row, in the window's order: five numbers fill both
    // columns. A slot is one target, its button laid over its number, which
    // shows the pick; no ">" column takes the numbers' room.
    {"SlotButton_0", {8, 72, 178, 50}},  {"NumberLabel_0", {8, 72, 178, 50}},
    {"SlotButton_1", {196, 72, 178, 50}},  {"NumberLabel_1", {196, 72, 178, 50}},
    {"SlotButton_2", {8, 126, 178, 50}},  {"NumberLabel_2", {8, 126, 178, 50}},
    {"SlotButton_3", {196, 126, 178, 50}},  {"NumberLabel_3", {196, 126, 178, 50}},
    {"SlotButton_4", {8, 180, 178, 50}},  {"NumberLabel_4", {8, 180, 178, 50}},
    {"SlotButton_5", {196, 180, 178, 50}},  {"NumberLabel_5", {196, 180, 178, 50}},
    {"SlotButton_6", {8, 234, 178, 50}},  {"NumberLabel_6", {8, 234, 178, 50}},
    {"SlotButton_7", {196, 234, 178, 50}},  {"NumberLabel_7", {196, 234, 178, 50}},
    {"SlotButton_8", {8, 288, 178, 50}},  {"NumberLabel_8", {8, 288, 178, 50}},
    {"SlotButton_9", {196, 288, 178, 50}},  {"NumberLabel_9", {196, 288, 178, 50}},
    // Each operation with its result beside it, three to a row.
    {"OperationButton_0", {8, 350, 56, 56}},    {"Preview_0", {68, 350, 60, 56}},
    {"OperationButton_1", {132, 350, 56, 56}},  {"Preview_1", {192, 350, 60, 56}},
    {"OperationButton_2", {256, 350, 56, 56}},  {"Preview_2", {316, 350, 60, 56}},
    {"OperationButton_3", {8, 412, 56, 56}},    {"Preview_3", {68, 412, 60, 56}},
    {"OperationButton_4", {132, 412, 56, 56}},  {"Preview_4", {192, 412, 60, 56}},
    {"OperationButton_5", {256, 412, 56, 56}},  {"Preview_5", {316, 412, 60, 56}},
    {"AnotherExample", {8, 482, 200, 50}},
    {"Puzzled", {320, 470, 55, 70}},

    {"SettingsPanel", {24, 120, 337, 426}},
    {"CountLabel", {8, 42, 160, 17}},
    {"CountScroll", {170, 24, 159, 52}},
    {"CountRule", {8, 84, 321, 1}},
    {"OperationsTitle", {8, 92, 200, 17}},
    {"AddSubtractBox", {8, 112, 321, 48}},
    {"GroupBox_0", {8, 162, 321, 48}},
    {"GroupBox_1", {8, 212, 321, 48}},
    {"OperationsRule", {8, 268, 321, 1}},
    {"RangeTitle", {8, 276, 200, 17}},
    {"RangeOption_0", {8, 296, 104, 48}},
    {"RangeOption_1", {116, 296, 104, 48}},
    {"RangeOption_2", {224, 296, 104, 48}},
    {"RangeRule", {8, 352, 321, 1}},
    {"Save", {108, 364, 120, 50}},
});

inline constexpr int kSidewaysWidth = 696;
inline constexpr int kSidewaysHeight = 304;
inline constexpr auto kSidewaysPlaces = std::to_array<TouchPlace>({
    {"Toolbar", {0, 0, kToolbarColumnWidth, kSidewaysHeight}},

    {"GamePanel", {86, 2, 608, 300}},
    {"NumbersTitle", {8, 24, 180, 17}},
    {"AnswerTitle", {316, 24, 52, 17}},
    {"Answer", {372, 18, 120, 24}},
    {"Solvable", {496, 22, 104, 17}},
    {"DayLabel", {316, 288, 212, 12}},
    {"LevelLabel", {316, 288, 104, 12}},
    {"SecondTryLabel", {424, 288, 104, 12}},
    // The slots two to a row, each one target, as upright.
    {"SlotButton_0", {8, 44, 147, 48}},  {"NumberLabel_0", {8, 44, 147, 48}},
    {"SlotButton_1", {158, 44, 147, 48}},  {"NumberLabel_1", {158, 44, 147, 48}},
    {"SlotButton_2", {8, 94, 147, 48}},  {"NumberLabel_2", {8, 94, 147, 48}},
    {"SlotButton_3", {158, 94, 147, 48}},  {"NumberLabel_3", {158, 94, 147, 48}},
    {"SlotButton_4", {8, 144, 147, 48}},  {"NumberLabel_4", {8, 144, 147, 48}},
    {"SlotButton_5", {158, 144, 147, 48}},  {"NumberLabel_5", {158, 144, 147, 48}},
    {"SlotButton_6", {8, 194, 147, 48}},  {"NumberLabel_6", {8, 194, 147, 48}},
    {"SlotButton_7", {158, 194, 147, 48}},  {"NumberLabel_7", {158, 194, 147, 48}},
    {"SlotButton_8", {8, 244, 147, 48}},  {"NumberLabel_8", {8, 244, 147, 48}},
    {"SlotButton_9", {158, 244, 147, 48}},  {"NumberLabel_9", {158, 244, 147, 48}},
    // Each operation with its result beside it, two to a row, beside the slots.
    {"OperationButton_0", {316, 44, 56, 56}},   {"Preview_0", {374, 44, 78, 56}},
    {"OperationButton_1", {456, 44, 56, 56}},   {"Preview_1", {514, 44, 78, 56}},
    {"OperationButton_2", {316, 104, 56, 56}},  {"Preview_2", {374, 104, 78, 56}},
    {"OperationButton_3", {456, 104, 56, 56}},  {"Preview_3", {514, 104, 78, 56}},
    {"OperationButton_4", {316, 164, 56, 56}},  {"Preview_4", {374, 164, 78, 56}},
    {"OperationButton_5", {456, 164, 56, 56}},  {"Preview_5", {514, 164, 78, 56}},
    {"AnotherExample", {316, 236, 180, 50}},
    {"Puzzled", {532, 222, 60, 72}},

    {"SettingsPanel", {86, 2, 608, 300}},
    {"CountLabel", {8, 42, 140, 17}},
    {"CountScroll", {150, 24, 162, 52}},
    {"CountRule", {8, 84, 304, 1}},
    {"OperationsTitle", {8, 90, 200, 17}},
    {"AddSubtractBox", {8, 108, 304, 48}},
    {"GroupBox_0", {8, 158, 304, 48}},
    {"GroupBox_1", {8, 208, 304, 48}},
    {"OperationsRule", {8, 262, 304, 1}},
    {"RangeTitle", {328, 24, 200, 17}},
    {"RangeOption_0", {328, 44, 200, 48}},
    {"RangeOption_1", {328, 94, 200, 48}},
    {"RangeOption_2", {328, 144, 200, 48}},
    {"RangeRule", {328, 200, 272, 1}},
    {"Save", {328, 214, 120, 50}},

    // The help as the window has it, over the intro screen, beside the toolbar.
    {"HelpPanel", {222, 68, 337, 169}},
    {"HelpFirstLine", {16, 24, 297, 17}},
    {"HelpSecondLine", {16, 48, 297, 25}},
    {"HelpPicture", {144, 80, 24, 24}},
});

// One arrangement of the board for a finger: where the page uses it, the
// board's size, the smallest screen it keeps every target a finger's width
// on, each control's place, the toolbar's buttons, and where the intro
// screen's picture is drawn: its own toolbar hidden, under the taller one or
// above the board's top edge, its other controls (unseen, for the screen
// reader) moved and scaled with it.
struct Arrangement {
    std::string_view mediaQuery;
    int width, height;
    int smallestScreenWidth, smallestScreenHeight;
    std::span<const TouchPlace> places;
    std::span<const PixelRect> toolbarButtons;
    PixelRect intro;
    int introToolbarHiddenAbove;  // the line the picture's own toolbar ends above
    int menuColumns;  // the game's menu in columns where its items, a finger's height, are too many for one
    std::span<const Band> bands;  // none: the board keeps its size
    std::string_view growingPanel;
    int roomBelowCss;  // kept under a board that grows, in CSS px
    int roomBesideCss;  // kept beside the board where a finger's targets stay a finger's width, in CSS px
};

inline constexpr std::array<Arrangement, 2> kArrangements{{
    // A 360 px phone upright, with the browser's bar above.
    {"(pointer: coarse) and (orientation: portrait)", kUprightWidth, 608, 360, 560, kUprightPlaces, kToolbarRow,
     {0, 6, 391, 432}, kToolbarHeight, 1, kUprightBands, "GamePanel", kCommandRowCssPixels, 0},
    // A 360 px phone on its side, with the browser's bar and the phone's own above: the intro
    // screen at some four fifths of its size beside the toolbar, its own toolbar off the board.
    {"(pointer: coarse) and (orientation: landscape)", kSidewaysWidth, kSidewaysHeight, 640, 280, kSidewaysPlaces,
     kToolbarColumn, {238, -40, 306, 338}, 0, 2, {}, {}, 0, kCommandColumnCssPixels},
}};

// The count's scroll bar steps by its arrows: each a finger's width here,
// within the bar's border, which the page draws a pixel wide.
inline constexpr int kScrollArrowPixels = kFingerPixels + 2;
inline constexpr int kScrollBorderPixels = 1;

// A touch row of the arrangement, by the control's name; null where it has none.
inline constexpr const TouchPlace* find(const Arrangement& arrangement, std::string_view name)
{
    for (const TouchPlace& place : arrangement.places)
        if (place.name == name)
            return &place;
    return nullptr;
}

// The window's place of a control, by its name; null where the layout has none.
inline constexpr const layout::Place* windowPlace(std::string_view name)
{
    for (const layout::Place& place : layout::kPlaces)
        if (place.name == name)
            return &place;
    return nullptr;
}

// A control of the intro screen where the arrangement draws the screen's picture.
inline constexpr PixelRect introBox(const Arrangement& arrangement, const layout::Place& place)
{
    const PixelRect box = layout::pixelRectOf(place);
    const PixelRect& intro = arrangement.intro;
    const int width = layout::pixels(layout::kClientWidth);
    const int height = layout::pixels(layout::kClientHeight);
    return {intro.left + box.left * intro.width / width, intro.top + box.top * intro.height / height,
            box.width * intro.width / width, box.height * intro.height / height};
}

// The most a board grows by, in its pixels, on the tallest screen it is for:
// the paper beneath is drawn that far.
inline constexpr int kMostGrowth = 640;

}  // namespace zivoka::web::touch
