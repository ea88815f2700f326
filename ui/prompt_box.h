// SPDX-License-Identifier: MIT
// A prompt of the game asked in a modal box: a message, or a line to type.
#pragma once

#include "core/prompt.h"

class QWidget;

namespace zivoka::ui {

// Shows the prompt's box over the parent and returns the player's answer
// once it is given.
PromptAnswer answerInABox(QWidget* parent, const Prompt& prompt);

}  // namespace zivoka::ui
