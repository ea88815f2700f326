// SPDX-License-Identifier: MIT
// Everything a surface draws, made from the program's state by one pure
// function: each control element's caption, state and screen-reader words,
// the open question, where the keyboard belongs and what to announce.
#pragma once

#include "controls.h"
#include "level.h"
#include "prompt.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zivoka {

struct ElementView {
    std::string caption;
    // What a screen reader says; empty where the caption names the control.
    std::string name;
    std::string description;
    int value = 0;  // the scroll bar's position; 1 for a box checked or an option chosen
    bool visible = true;
    bool enabled = true;

    bool operator==(const ElementView&) const = default;
};

// Said once, on the control that has the keyboard, when its id is new.
struct Announcement {
    std::uint32_t id = 0;
    std::string text;

    bool operator==(const Announcement&) const = default;
};

// Where the keyboard is: moved to the target once, when its id is new, and
// sent there whenever the control that has it goes out of reach. No target:
// nothing is in reach.
struct FocusView {
    std::uint32_t id = 0;
    std::optional<ElementRef> target;

    bool operator==(const FocusView&) const = default;
};

// Put on the clipboard once, when its id is new.
struct ClipboardWrite {
    std::uint32_t id = 0;
    std::string text;
    bool share = false;  // the page offers it to the browser's sharing, where it has that

    bool operator==(const ClipboardWrite&) const = default;
};

// A search this short ends before the player could read a busy cursor: every
// surface shows its busy cursor only once a search has run this long.
inline constexpr int kBusyCursorDelayMs = 100;

struct View {
    std::array<ElementView, kElementCount> elements{};
    std::optional<Prompt> prompt;
    FocusView focus;
    Announcement announcement;
    ClipboardWrite clipboard;
    // Said once, when its id is new, wherever the keyboard is.
    Announcement spoken;
    // A search runs: a surface shows it is busy once it takes kBusyCursorDelayMs.
    bool busy = false;
    bool windowShown = false;
    bool ended = false;
    // A day's example finished: there is a result to share.
    bool resultToShare = false;
    // The level chosen: its item in the menu's "Сложность" is the one checked.
    Level level = Level::AsSettings;

    const ElementView& at(Control control, int index = 0) const;
    ElementView& at(Control control, int index = 0);
    bool operator==(const View&) const = default;
};

// The game sent the keyboard somewhere since the view before (none: since the start).
bool focusMoved(const View& view, const View* before);
// A new example to say, once, while the game panel is in front.
bool announcesNewExample(const View& view, const View* before);
// The game sent the keyboard to a control with words of its own that are
// the same as before, as where a merge taken back shows the number it made.
// A surface whose keyboard is already on that control says them again: no
// move of the keyboard and no new name will.
bool repeatsTargetsWords(const View& view, const View* before);

// Whether the player can reach the element: it, and the panel it sits in, shown and enabled.
bool reachable(const View& view, Control control, int index = 0);

// Whether the command's menu item is offered, or greyed as having nothing
// to work on: "Поделиться результатом" before a day's example is finished.
// Its key still goes to the game, which says why it does nothing.
bool commandOffered(const View& view, Command command);

// Calls change(control, index, now) for every element that differs from
// before, and for every element where there is no view before. A control
// whose value the player sets is always called: its widget may show a value
// the player gave it and the game did not take.
template <class Change>
void forEachChange(const View* before, const View& after, Change change)
{
    for (const ControlInfo& info : kControls)
        for (int i = 0; i < info.elements; ++i) {
            const ElementView& now = after.at(info.control, i);
            if (before == nullptr || info.sends == Sends::Value || before->at(info.control, i) != now)
                change(info.control, i, now);
        }
}

// One line an element: two surfaces that show the same have the same lines.
std::string elementLine(Control control, int index, const ElementView& element);

// The intro screen's places that the panel in front covers whole. A screen
// reader finds only what a player sees: the surfaces hide these from it.
std::vector<std::string_view> introCoveredIn(const View& view);

}  // namespace zivoka
