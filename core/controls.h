// SPDX-License-Identifier: MIT
// The window's controls that show the game, in one table: each one's name,
// which the layout, the page and the tests use too, how many elements it
// has, the panel it sits in and what it sends. The view, the surfaces and
// the screen-reader names all read it.
#pragma once

#include "command.h"
#include "operation.h"
#include "settings.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zivoka {

enum class Control {
    GamePanel,
    SettingsPanel,
    HelpPanel,
    SlotButton,       // beside each number; its caption is the slot's mark
    NumberLabel,      // the numbers on the board
    OperationButton,  // one a row of the operation table
    Preview,          // what each operation would give
    Answer,
    AnotherExample,
    Save,
    CountScroll,      // the count of numbers, 3 to 10
    GroupBox,         // the operation groups that can be switched
    RangeOption,      // the range of the numbers
    CountLabel,       // the count of numbers in words
    Toolbar,          // element 0 the bar, 1 to 4 its buttons
    Solvable,         // whether the answer can still be reached: shown only when the player asks
    DayLabel,         // which day's example is in play: shown only while one is
    LevelLabel,       // the level that dealt the example in play: shown only while one other than as in the settings did
    SecondTryLabel,   // after a loss, on the next example untouched: F9 brings the lost one back
};

inline constexpr int kControlCount = static_cast<int>(Control::SecondTryLabel) + 1;

// What the player's use of a control sends to the game.
enum class Sends {
    Nothing,
    Press,  // a click: the element's index
    Value,  // a new value: the scroll bar's position, a box checked, an option chosen
};

struct ControlInfo {
    Control control;
    std::string_view name;        // its name in the layout and on the page too: "SlotButton" of "SlotButton_3"
    int elements;
    bool array;                   // the layout numbers its elements: "SlotButton_0"
    std::optional<Control> panel; // none: it sits on the window
    Sends sends;
};

// One element of one control: SlotButton 3.
struct ElementRef {
    Control control;
    int index = 0;

    bool operator==(const ElementRef&) const = default;
};

inline constexpr int kToolbarElements = 5;
inline constexpr int kGroupBoxCount = 2;

inline constexpr std::array<ControlInfo, kControlCount> kControls{{
    {Control::GamePanel, "GamePanel", 1, false, std::nullopt, Sends::Nothing},
    {Control::SettingsPanel, "SettingsPanel", 1, false, std::nullopt, Sends::Nothing},
    {Control::HelpPanel, "HelpPanel", 1, false, std::nullopt, Sends::Nothing},
    {Control::SlotButton, "SlotButton", kMaxNumberCount, true, Control::GamePanel, Sends::Press},
    {Control::NumberLabel, "NumberLabel", kMaxNumberCount, true, Control::GamePanel, Sends::Press},
    {Control::OperationButton, "OperationButton", kOperationCount, true, Control::GamePanel, Sends::Press},
    {Control::Preview, "Preview", kOperationCount, true, Control::GamePanel, Sends::Nothing},
    {Control::Answer, "Answer", 1, false, Control::GamePanel, Sends::Press},
    {Control::AnotherExample, "AnotherExample", 1, false, Control::GamePanel, Sends::Press},
    {Control::Save, "Save", 1, false, Control::SettingsPanel, Sends::Press},
    {Control::CountScroll, "CountScroll", 1, false, Control::SettingsPanel, Sends::Value},
    {Control::GroupBox, "GroupBox", kGroupBoxCount, true, Control::SettingsPanel, Sends::Value},
    {Control::RangeOption, "RangeOption", kRangeCount, true, Control::SettingsPanel, Sends::Value},
    {Control::CountLabel, "CountLabel", 1, false, Control::SettingsPanel, Sends::Nothing},
    {Control::Toolbar, "Toolbar", kToolbarElements, true, std::nullopt, Sends::Press},
    {Control::Solvable, "Solvable", 1, false, Control::GamePanel, Sends::Nothing},
    {Control::DayLabel, "DayLabel", 1, false, Control::GamePanel, Sends::Nothing},
    {Control::LevelLabel, "LevelLabel", 1, false, Control::GamePanel, Sends::Nothing},
    {Control::SecondTryLabel, "SecondTryLabel", 1, false, Control::GamePanel, Sends::Nothing},
}};

constexpr const ControlInfo& infoOf(Control control)
{
    return kControls[static_cast<std::size_t>(control)];
}

constexpr bool everyControlHasItsRow()
{
    for (int c = 0; c < kControlCount; ++c)
        if (kControls[static_cast<std::size_t>(c)].control != static_cast<Control>(c))
            return false;
    return true;
}
static_assert(everyControlHasItsRow(), "the control table has one row per control, in order");

// Every element of every control, numbered in the table's order.
constexpr int firstElementOf(Control control)
{
    int first = 0;
    for (int c = 0; c < static_cast<int>(control); ++c)
        first += kControls[static_cast<std::size_t>(c)].elements;
    return first;
}
constexpr int elementCount()
{
    int all = 0;
    for (const ControlInfo& info : kControls)
        all += info.elements;
    return all;
}
inline constexpr int kElementCount = elementCount();

constexpr bool hasElement(Control control, int index)
{
    return index >= 0 && index < infoOf(control).elements;
}

// The element's name in the layout, and so on the page: "SlotButton_3" for
// element 3 of an array, "Answer" for a single control.
std::string elementId(Control control, int index);
// The element a layout name stands for; none where it is no element of the table.
std::optional<std::pair<Control, int>> elementOfId(std::string_view id);
// The control the program names so: "SlotButton".
std::optional<Control> controlNamed(std::string_view name);

}  // namespace zivoka
