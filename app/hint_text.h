// SPDX-License-Identifier: MIT
// A hint's question and answer as plain text, one item a line: how the page
// hands a search to its worker and gets the answer back.
#pragma once

#include "core/hint_question.h"

#include <optional>
#include <string>
#include <string_view>

namespace zivoka {

std::string questionText(const HintQuestion& question);
// Empty where the text is not a question questionText wrote.
std::optional<HintQuestion> questionFromText(std::string_view text);

std::string answerText(const HintAnswer& answer);
std::optional<HintAnswer> answerFromText(std::string_view text);

}  // namespace zivoka
