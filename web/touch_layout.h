// SPDX-License-Identifier: MIT
// The board as the page arranges it on an upright touch screen: every
// target a finger's width at a 360 px wide phone, the slots in two columns,
// the operations in two rows of three. The window's arrangement stays as it
// is for a mouse, and for a phone on its side.
#pragma once

#include "core/layout.h"

#include <array>
#include <string>
#include <string_view>

namespace zivoka::web::touch {

using layout::PixelRect;

// Where the page arranges the board for a finger.
inline constexpr std::string_view kMediaQuery = "(pointer: coarse) and (orientation: portrait)";

// The board keeps the window's width, so the intro screen is shown at its own size.
inline constexpr int kBoardWidth = layout::pixels(layout::kClientWidth);
inline constexpr int kBoardHeight = 608;
// A finger's target once the board is fitted to a 360 px wide screen: 44 CSS px.
inline constexpr int kNarrowestScreen = 360;
inline constexpr int kFingerCssPixels = 44;
inline constexpr int kFingerPixels = 48;
static_assert(kFingerPixels * kNarrowestScreen >= kFingerCssPixels * kBoardWidth,
              "a target of kFingerPixels must stay a finger's width on the narrowest screen");

struct TouchPlace {
    std::string_view name;  // the control's name in the layout table
    PixelRect box;          // in pixels, from its parent's top left
};

// The intro screen is printed on the board beneath the toolbar, which is taller here.
inline constexpr int kToolbarHeight = 56;
inline constexpr int kIntroShift = kToolbarHeight - layout::pixelRectOf(layout::kPlaces[0]).height;

inline constexpr std::array<PixelRect, layout::kToolbarButtonCount> kToolbarButtons{{
    {2, 2, 95, 52},
    {99, 2, 95, 52},
    {196, 2, 95, 52},
    {293, 2, 95, 52},
}};

inline constexpr std::array<TouchPlace, 55> kPlaces{{
    {"Toolbar", {0, 0, kBoardWidth, kToolbarHeight}},

    {"GamePanel", {4, 58, 383, 546}},
    {"NumbersTitle", {8, 26, 180, 17}},
    {"AnswerTitle", {200, 26, 52, 17}},
    {"Answer", {256, 20, 119, 30}},
    {"Solvable", {200, 52, 175, 17}},
    // The slots in two columns of five, the first column first, as the window counts them.
    {"SlotButton_0", {8, 72, 50, 50}},     {"NumberLabel_0", {57, 72, 129, 50}},
    {"SlotButton_1", {8, 126, 50, 50}},    {"NumberLabel_1", {57, 126, 129, 50}},
    {"SlotButton_2", {8, 180, 50, 50}},    {"NumberLabel_2", {57, 180, 129, 50}},
    {"SlotButton_3", {8, 234, 50, 50}},    {"NumberLabel_3", {57, 234, 129, 50}},
    {"SlotButton_4", {8, 288, 50, 50}},    {"NumberLabel_4", {57, 288, 129, 50}},
    {"SlotButton_5", {196, 72, 50, 50}},   {"NumberLabel_5", {245, 72, 129, 50}},
    {"SlotButton_6", {196, 126, 50, 50}},  {"NumberLabel_6", {245, 126, 129, 50}},
    {"SlotButton_7", {196, 180, 50, 50}},  {"NumberLabel_7", {245, 180, 129, 50}},
    {"SlotButton_8", {196, 234, 50, 50}},  {"NumberLabel_8", {245, 234, 129, 50}},
    {"SlotButton_9", {196, 288, 50, 50}},  {"NumberLabel_9", {245, 288, 129, 50}},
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
}};

// The count's scroll bar steps by its arrows: each a finger's width here,
// within the bar's border, which the page draws a pixel wide.
inline constexpr int kScrollArrowPixels = kFingerPixels + 2;
inline constexpr int kScrollBorderPixels = 1;

// The arrangement's rules for the page's style, within kMediaQuery: each
// control moved where its row puts it, the finger's sizes of the scroll
// bar's arrows and the menu's items. The board's own size is the page's.
std::string touchStyle();

}  // namespace zivoka::web::touch
