// SPDX-License-Identifier: MIT
// What a surface sends the game: the player's use of a control, a command,
// or the answer to a question. The game changes its state for it; the
// surface then draws the view of that state.
#pragma once

#include "controls.h"
#include "prompt.h"

#include <cstdint>
#include <string>
#include <variant>

namespace zivoka {

// A click on an element: a button, a number, the toolbar's button, or the
// answer asked for its solution. A key of play presses its element too, and
// where the element is out of reach the game says why instead.
struct Press {
    Control control;
    int index = 0;
    bool byKey = false;
};

// A control of value changed by the player: the scroll bar to value, a box
// checked (1) or cleared (0), an option chosen (1).
struct ChangeValue {
    Control control;
    int index = 0;
    int value = 0;
};

// A key or menu command; the paste brings the clipboard's text with it.
struct GiveCommand {
    Command command;
    std::string clipboard;
};

struct AnswerPrompt {
    std::uint32_t prompt = 0;  // the question answered
    PromptAnswer answer;
};

// Escape: the search the player asked for is no longer wanted.
struct CancelSearch {};

using Intent = std::variant<Press, ChangeValue, GiveCommand, AnswerPrompt, CancelSearch>;

}  // namespace zivoka
