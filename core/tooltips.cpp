// SPDX-License-Identifier: MIT
#include "tooltips.h"

#include "keys.h"
#include "layout.h"
#include "operation.h"
#include "texts.h"

#include <cctype>
#include <string_view>

namespace zivoka {

namespace {

// Both views are copied into strings because the argument list is built from std::string; the text
// goes in before the key.
std::string withKey(std::string_view what, std::string_view key)
{
    return texts::fill(texts::kWithKey, {std::string(what), std::string(key)});
}

// Slots count from 0 here and from 1 for the player: slot 2 is shown as number 3, while slotKey
// takes the slot itself.
std::string slotTip(int slot)
{
    return withKey(texts::fill(texts::kSlotTip, {std::to_string(slot + 1)}), std::string(1, keys::slotKey(slot)));
}

// An operation's letter key is named as the player types it: "r", not "R".
std::string operationTip(int index)
{
    const OperationInfo& info = kOperations[static_cast<std::size_t>(index)];
    std::string key(info.key);
    // std::tolower is undefined for a negative char, hence the step through unsigned char.
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return withKey(info.name, key);
}

// Buttons count from 1 and table rows from 0, so button 1 reads row 0. A button of 0 would index
// far outside the table; tooltipOf keeps it out.
std::string toolbarTip(int button)
{
    const layout::ToolbarButton& row = layout::kToolbarButtons[static_cast<std::size_t>(button - 1)];
    return row.key.empty() ? std::string(row.tip) : withKey(row.tip, row.key);
}

}  // namespace

std::string tooltipOf(Control control, int index)
{
    // The helpers index their tables unchecked, so this test has to come first.
    if (!hasElement(control, index))
        return {};
    switch (control) {
    case Control::GamePanel:
        return texts::kGamePanelTip;
    case Control::SlotButton: return slotTip(index);
    case Control::OperationButton: return operationTip(index);
    case Control::Answer: return texts::fill(texts::kAnswerTip, {std::string(keys::kSolution), std::string(keys::kSayAnswer)});
    case Control::AnotherExample: return texts::kAnotherExampleTip;
    case Control::Toolbar: return index >= 1 ? toolbarTip(index) : std::string();
    case Control::SettingsPanel:
    case Control::HelpPanel:
    case Control::NumberLabel:
    case Control::Preview:
    case Control::Save:
    case Control::CountScroll:
    case Control::GroupBox:
    case Control::RangeOption:
    case Control::CountLabel:
    case Control::Solvable:
    case Control::DayLabel:
    case Control::LevelLabel:
    case Control::SecondTryLabel: break;
    }
    return {};
}

}  // namespace zivoka
