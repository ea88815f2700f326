// SPDX-License-Identifier: MIT
// The page's data and the layout's rectangles, as JSON.
#include "page_data.h"

#include "core/controls.h"
#include "core/json_text.h"
#include "core/keys.h"
#include "core/layout.h"
#include "core/operation.h"
#include "core/texts.h"
#include "core/view.h"
#include "touch_layout.h"

namespace zivoka::web {

namespace {

using layout::Place;

// Writes the game's tables as two JSON texts by joining strings: pageData for the page's script,
// and layoutJson for the controls' rectangles. String values go through jsonString, which supplies
// their quotes, while numbers and booleans are written bare. The lists put a comma before an item
// unless it is the first, mostly by checking whether the text so far is empty. pageData builds its
// lists first and joins them into one object at the end.
std::string boxJson(std::string_view name, std::string_view parent, const layout::PixelRect& box, bool intro)
{
    return "{\"name\":" + jsonString(name) + ",\"parent\":" + jsonString(parent) +
           ",\"left\":" + std::to_string(box.left) + ",\"top\":" + std::to_string(box.top) +
           ",\"width\":" + std::to_string(box.width) + ",\"height\":" + std::to_string(box.height) +
           ",\"intro\":" + (intro ? "true" : "false") + "}";
}

}  // namespace

std::string pageData()
{
    // Each key that presses a control, with the element it presses, so that
    // the page's keys follow the tables as the window's do.
    std::string presses;
    // Appends to presses by reference, so the order of the calls below is the order of the list.
    const auto pressed = [&presses](std::string_view key, Control control, int index) {
        presses += std::string(presses.empty() ? "" : ",") + "{\"key\":" + jsonString(key) +
                   ",\"element\":" + jsonString(elementId(control, index)) + "}";
    };
    // Every slot up to the maximum gets its key here, whatever the count of numbers in play.
    for (int slot = 0; slot < kMaxNumberCount; ++slot)
        pressed(std::string(1, keys::slotKey(slot)), Control::SlotButton, slot);
    // Buttons count from 1, as element 0 is the toolbar, but their table counts from 0: button 1
    // reads entry 0. A button without a key is left out.
    for (int button = 1; button <= layout::kToolbarButtonCount; ++button)
        if (const std::string_view key = layout::kToolbarButtons[static_cast<std::size_t>(button - 1)].key; !key.empty())
            pressed(key, Control::Toolbar, button);
    pressed(keys::kSolution, Control::Answer, 0);
    std::string operations;
    for (const OperationInfo& info : kOperations)
        operations += std::string(operations.empty() ? "" : ",") + "{\"key\":" + jsonString(info.key) +
                      ",\"element\":" + jsonString(elementId(Control::OperationButton, indexOf(info.operation))) + "}";
    std::string keys = "{\"presses\":[" + presses + "],\"operations\":[" + operations + "],\"commands\":[";
    for (const keys::CommandKeys& entry : keys::kCommands) {
        // The text already holds the earlier lists, so emptiness cannot mark the first item; the
        // command does. The first entry's command must therefore not recur in the table, or a
        // comma would be missing.
        keys += entry.command == keys::kCommands.front().command ? "{" : ",{";
        keys += "\"name\":" + jsonString(entry.name) + ",\"text\":" +
                jsonString(entry.menuText) + ",\"separator\":" + (entry.separatorBefore ? "true" : "false") +
                ",\"submenu\":" + jsonString(entry.submenu) + ",\"radio\":" + (keys::isRadioItem(entry) ? "true" : "false") +
                ",\"keys\":[";
        std::string list;
        // Empty places among an entry's keys are skipped, so a command without keys gets an empty
        // list.
        for (std::string_view key : entry.keys)
            if (!key.empty())
                list += (list.empty() ? "" : ",") + jsonString(key);
        keys += list + "]}";
    }
    keys += "]}";
    const std::string buttons = "{\"yes\":" + jsonString(texts::kYes) + ",\"no\":" + jsonString(texts::kNo) +
                                ",\"ok\":" + jsonString(texts::kOk) + ",\"cancel\":" + jsonString(texts::kCancel) +
                                "}";
    std::string commands;
    // The command's number is the index into kCommands, so that table must keep the enumeration's
    // order; otherwise a button would carry another command's name.
    for (const touch::CommandButton& button : touch::kCommandButtons)
        commands += std::string(commands.empty() ? "" : ",") + "{\"name\":" +
                    jsonString(keys::kCommands[static_cast<std::size_t>(button.command)].name) +
                    ",\"text\":" + jsonString(button.caption) +
                    ",\"share\":" + (button.command == Command::ShareResult ? "true" : "false") + "}";
    // fillPage puts this text into the page as it stands, so it must remain one complete JSON
    // value.
    return "{\"title\":" + jsonString(texts::kWindowTitle) + ",\"keys\":" + keys + ",\"buttons\":" + buttons +
           ",\"commandButtons\":{\"name\":" + jsonString(texts::kCommandsName) + ",\"gap\":" +
           std::to_string(touch::kCommandButtonGap) + ",\"finger\":" + std::to_string(touch::kFingerCssPixels) +
           ",\"list\":[" + commands + "]}" + ",\"busyDelayMs\":" + std::to_string(kBusyCursorDelayMs) + "}";
}

std::string layoutJson()
{
    std::string json = "[";
    for (const Place& place : layout::kPlaces) {
        // The opening bracket alone makes the size 1, which means no item is written yet.
        json += json.size() > 1 ? ",\n" : "\n";
        json += boxJson(place.name, place.parent, layout::pixelRectOf(place), place.intro);
    }
    // The toolbar's buttons come from their own table and follow the places, named from 1 as in
    // the markup. Their comma is unconditional, which relies on at least one place before them.
    for (int i = 0; i < layout::kToolbarButtonCount; ++i)
        json += ",\n" + boxJson(layout::controlName("Toolbar", i + 1), "Toolbar",
                                layout::kToolbarButtons[static_cast<std::size_t>(i)].pixels, false);
    return json + "\n]\n";
}

}  // namespace zivoka::web
