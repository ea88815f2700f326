// SPDX-License-Identifier: MIT
// Reading the scripted game, and its views as JSON.
#include "support/scripted_game.h"

#include "core/keys.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zivoka::test {

namespace {

// Looks the name up in the same table intentLines takes its command names from. No match gives
// nullopt, so the caller can word the error.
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
    // A step with nothing after it has no answer, which is no error; both optionals stay empty.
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
        // The text is the rest of the line, inner spaces included; only the spaces before it are
        // dropped.
        std::getline(words >> std::ws, text);
        step.text = text;
    } else {
        throw std::runtime_error("unknown answer " + kind);
    }
}

// Reads the verb, then what that verb takes, then the optional "by chance", then the optional
// answer. Throws on what it cannot read; readScript adds the path and the line.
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
        // Checked while reading, so that a misspelt control or an index it does not have stops the
        // script before any step is played.
        if (!control || !hasElement(*control, step.index))
            throw std::runtime_error("unknown element " + name);
        step.control = *control;
        step.kind = verb == "press" ? ScriptStep::Kind::Press : ScriptStep::Kind::Value;
        // A value step has one number more than a press: "value GroupBox 0 1" sets index 0 and
        // value 1.
        if (step.kind == ScriptStep::Kind::Value && !(words >> step.value))
            throw std::runtime_error("no value");
    } else {
        throw std::runtime_error("unknown step " + verb);
    }
    // "by chance" before the answer: the step deals an example by chance.
    const auto mark = words.tellg();
    std::string by, chance;
    if (words >> by >> chance && by == "by" && chance == "chance") {
        step.byChance = true;
    } else {
        // The words read were not "by chance", so they go back for readAnswer. Where the line had
        // already ended, mark is -1 and the seek fails; the stream stays failed and readAnswer
        // finds no bar.
        words.clear();
        words.seekg(mark);
    }
    readAnswer(words, step);
    return step;
}

// "date 2027-01-01".
std::chrono::year_month_day readDate(const std::string& line)
{
    int year = 0;
    unsigned month = 0, day = 0;
    char end = 0;
    // The %c catches anything after the day: "date 2027-01-01" converts three fields, "date
    // 2027-01-01x" four, and is refused.
    if (std::sscanf(line.c_str(), "date %d-%u-%u%c", &year, &month, &day, &end) != 3)
        throw std::runtime_error("no date");
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    // Well-formed numbers can still name no day, such as 2027-02-30.
    if (!date.ok())
        throw std::runtime_error("no such date");
    return date;
}

}  // namespace

Script readScript(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    Script script;
    bool dated = false;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        try {
            // The date may stand anywhere among the steps; a later one replaces an earlier one.
            if (line.starts_with("date ")) {
                script.date = readDate(line);
                dated = true;
            } else {
                script.steps.push_back(readStep(line));
            }
        } catch (const std::exception& error) {
            throw std::runtime_error(path + ": " + line + ": " + error.what());
        }
    }
    if (!dated)
        throw std::runtime_error(path + ": no date to play on");
    return script;
}

namespace {

// Noon of the date in the local time zone: the local date of that moment is
// the date, whatever the zone.
std::chrono::system_clock::time_point localNoonOf(std::chrono::year_month_day date)
{
    std::tm noon{};
    // tm counts years from 1900 and months from 0: 2027-01-01 becomes 127, 0, 1.
    noon.tm_year = static_cast<int>(date.year()) - 1900;
    noon.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    noon.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    noon.tm_hour = 12;
    // Negative lets mktime find out whether daylight saving time is in force on that date.
    noon.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&noon));
}

}  // namespace

void prepareForScript(Program& program, const Script& script, const std::string& stateFolder)
{
    // The moment is worked out once, when the lambda is made, so the program's clock stands still
    // for the whole game.
    program.now = [moment = localNoonOf(script.date)] { return moment; };
    program.stateDir = stateFolder;
}

bool playStep(MemorySurface& surface, const ScriptStep& step)
{
    // Answers are queued before the step is played, because the question comes up while the click
    // or command is being handled.
    if (step.answer)
        surface.scriptAnswers({*step.answer});
    if (step.text)
        surface.scriptTextAnswers({*step.text});
    switch (step.kind) {
    case ScriptStep::Kind::Press: return surface.click(step.control, step.index);
    case ScriptStep::Kind::Value:
        if (step.control == Control::CountScroll)
            return surface.scrollTo(step.value);
        // An element already at the value counts as played without a click. Otherwise it is
        // clicked once, and the result tells whether the click landed.
        return surface.value(step.control, step.index) == step.value || surface.click(step.control, step.index);
    case ScriptStep::Kind::Command: return surface.give(step.command);
    }
    return false;
}

}  // namespace zivoka::test
