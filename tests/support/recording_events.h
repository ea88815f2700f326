// SPDX-License-Identifier: MIT
// An intent handler that only remembers what a surface sent.
#pragma once

#include "core/surface.h"

#include <vector>

namespace zivoka::test {

struct RecordingIntents : IntentHandler {
    void handle(const Intent& intent) override { intents.push_back(intent); }
    std::vector<Intent> intents;
};

// The presses and value changes among them, as (control, index, value) lines: "SlotButton 3", "GroupBox 0 = 1".
inline std::vector<std::string> intentLines(const std::vector<Intent>& intents)
{
    std::vector<std::string> lines;
    for (const Intent& intent : intents) {
        if (const auto* press = std::get_if<Press>(&intent))
            lines.push_back(std::string(infoOf(press->control).layoutName) + " " + std::to_string(press->index));
        else if (const auto* change = std::get_if<ChangeValue>(&intent))
            lines.push_back(std::string(infoOf(change->control).layoutName) + " " + std::to_string(change->index) +
                            " = " + std::to_string(change->value));
        else if (const auto* command = std::get_if<GiveCommand>(&intent))
            lines.push_back("command " + std::to_string(static_cast<int>(command->command)));
        else
            lines.push_back("answer " + std::to_string(std::get<AnswerPrompt>(intent).answer.button));
    }
    return lines;
}

}  // namespace zivoka::test
