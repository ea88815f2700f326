// SPDX-License-Identifier: MIT
// Reading the scripted game, and its views as JSON.
#include "support/scripted_game.h"

#include "core/keys.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zivoka::test {

namespace {

// Turns a script file into steps, one per line, reading each line's words from left to right
// through a single stream: the verb, what it acts on, then an optional answer after a bar. Helpers
// throw a bare reason, and readScript adds the path and line to it. One bad line therefore
// discards the whole script.
std::optional<Command> commandNamed(const std::string& name)
{
    for (const keys::CommandKeys& entry : keys::kCommands)
        if (entry.name == name)
            return entry.command;
    return std::nullopt;
}

// "| answer 7" or "| text WORDS".
void readAnswer(std::istringstream& words, ScriptStep& step)
{
    std::string bar, kind;
    // Nothing left on the line means no answer, so both optionals stay empty.
    if (!(words >> bar))
        return;
    if (bar != "|" || !(words >> kind))
        throw std::runtime_error("no answer after |");
    if (kind == "answer") {
        int button = 0;
        if (!(words >> button))
            throw std::runtime_error("no button");
        step.answer = button;
    } else if (kind == "text") {
        std::string text;
        // Leading blanks are dropped and the rest is kept with its inner spaces. A bare "| text"
        // still sets an empty string, which differs from no answer.
        std::getline(words >> std::ws, text);
        step.text = text;
    } else {
        throw std::runtime_error("unknown answer " + kind);
    }
}

ScriptStep readStep(const std::string& line)
{
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    ScriptStep step;
    step.line = line;
    if (verb == "command") {
        std::string name;
        words >> name;
        const auto command = commandNamed(name);
        if (!command)
            throw std::runtime_error("unknown command " + name);
        step.kind = ScriptStep::Kind::Command;
        step.command = *command;
    } else if (verb == "press" || verb == "value") {
        std::string name;
        words >> name >> step.index;
        const auto control = controlNamed(name);
        // The name is tested first, as hasElement needs a control to look at.
        if (!control || !hasElement(*control, step.index))
            throw std::runtime_error("unknown element " + name);
        step.control = *control;
        step.kind = verb == "press" ? ScriptStep::Kind::Press : ScriptStep::Kind::Value;
        // The value must be taken before readAnswer looks for the bar: "value GroupBox 0 1 |
        // answer 7" gives index 0, value 1 and answer 7.
        if (step.kind == ScriptStep::Kind::Value && !(words >> step.value))
            throw std::runtime_error("no value");
    } else {
        throw std::runtime_error("unknown step " + verb);
    }
    readAnswer(words, step);
    return step;
}

}  // namespace

std::vector<ScriptStep> readScript(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::vector<ScriptStep> steps;
    std::string line;
    while (std::getline(file, line)) {
        // Only a # in the first column marks a comment; a line of blanks alone is not skipped and
        // fails as an unknown step.
        if (line.empty() || line.front() == '#')
            continue;
        try {
            steps.push_back(readStep(line));
        } catch (const std::exception& error) {
            throw std::runtime_error(path + ": " + line + ": " + error.what());
        }
    }
    return steps;
}

}  // namespace zivoka::test
