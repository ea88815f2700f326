// SPDX-License-Identifier: MIT
// An intent handler that only remembers what a surface sent; with a view to
// hold it to, only what the game would take in that view.
#pragma once

#include "app/event_router.h"
#include "core/keys.h"
#include "core/surface.h"

#include <string>
#include <utility>
#include <vector>

namespace zivoka::test {

using RaisedEvents = std::vector<std::pair<Control, int>>;

struct RecordingIntents : IntentHandler {
    void handle(const Intent& intent) override
    {
        if (shown == nullptr || acceptsIntent(*shown, intent))
            intents.push_back(intent);
    }

    // The presses, element by element.
    RaisedEvents presses() const
    {
        RaisedEvents all;
        for (const Intent& intent : intents)
            if (const auto* press = std::get_if<Press>(&intent))
                all.emplace_back(press->control, press->index);
        return all;
    }

    std::vector<Command> commands() const
    {
        std::vector<Command> all;
        for (const Intent& intent : intents)
            if (const auto* command = std::get_if<GiveCommand>(&intent))
                all.push_back(command->command);
        return all;
    }

    const View* shown = nullptr;
    std::vector<Intent> intents;
};

// Presses, value changes, commands and answers as lines: "SlotButton 3", "GroupBox 0 = 1", "command Hint".
inline std::vector<std::string> intentLines(const std::vector<Intent>& intents)
{
    std::vector<std::string> lines;
    for (const Intent& intent : intents) {
        if (const auto* press = std::get_if<Press>(&intent))
            lines.push_back(std::string(infoOf(press->control).name) + " " + std::to_string(press->index));
        else if (const auto* change = std::get_if<ChangeValue>(&intent))
            lines.push_back(std::string(infoOf(change->control).name) + " " + std::to_string(change->index) +
                            " = " + std::to_string(change->value));
        else if (const auto* command = std::get_if<GiveCommand>(&intent))
            lines.push_back("command " + std::string(keys::kCommands[static_cast<std::size_t>(command->command)].name));
        else if (const auto* answer = std::get_if<AnswerPrompt>(&intent))
            lines.push_back("answer " + std::to_string(answer->answer.button));
        else
            lines.push_back("cancel");
    }
    return lines;
}

}  // namespace zivoka::test
