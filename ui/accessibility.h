// SPDX-License-Identifier: MIT
// What a screen reader says of the window's controls.
#pragma once

namespace zivoka::ui {

struct WindowWidgets;

// Names and descriptions for every control the logic reaches.
void describeForScreenReaders(const WindowWidgets& widgets);
// A number button speaks for its slot: which one, its number and its mark.
// Called whenever the slot's number or mark changes.
void describeSlot(const WindowWidgets& widgets, int slot);

}  // namespace zivoka::ui
