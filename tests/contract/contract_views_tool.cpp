// SPDX-License-Identifier: MIT
// Test helper: the scripted game played on the in-memory surface, and after
// each step the view the game rendered, the questions the step asked and the
// clipboard, as JSON, so that the browser page's test can check that the
// page shows the same step by step.
//   contract_views_tool SCRIPT > views.json
#include "app/event_router.h"
#include "app/view_json.h"
#include "core/example_code.h"
#include "core/json_text.h"
#include "core/memory_surface.h"
#include "core/random_source.h"
#include "support/scripted_game.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

using namespace zivoka;

// The questions asked since the counts given: text questions first, as a
// step asks for words before any box about them.
std::string askedJson(const MemorySurface& surface, std::size_t questionsBefore, std::size_t messagesBefore)
{
    std::string json;
    const auto add = [&json](const std::string& title, const std::string& text) {
        json += std::string(json.empty() ? "" : ",") + "[" + jsonString(title) + "," + jsonString(text) + "]";
    };
    for (std::size_t k = questionsBefore; k < surface.questions().size(); ++k)
        add("", surface.questions()[k]);
    for (std::size_t k = messagesBefore; k < surface.messages().size(); ++k)
        add(surface.messages()[k].title, surface.messages()[k].text);
    return "[" + json + "]";
}

// Which example is on the board: each deal counted, and the code of the one
// in play (a lost one brought back is no new deal).
std::string exampleOnShow(const Program& program)
{
    return std::to_string(program.examplesDealt) + " " + (program.progress.code ? codeText(*program.progress.code) : "");
}

// byChance: the board on show was dealt by chance, by this step or one before.
std::string stepJson(const test::ScriptStep* step, bool byChance, const EventRouter& router, const std::string& asked,
                     const MemorySurface& surface)
{
    return std::string("{\"line\":") + jsonString(step ? step->line : "") +
           ",\"byChance\":" + (byChance ? "true" : "false") + ",\"asked\":" + asked +
           ",\"clipboard\":" + jsonString(surface.clipboardText()) + ",\"view\":" + viewJson(router.view()) + "}";
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: contract_views_tool SCRIPT\n");
        return 2;
    }
    try {
        const test::Script script = test::readScript(argv[1]);
        // A fresh folder of its own, as a new player's: the game writes
        // values.dat there, and the statistics and preferences under it.
        std::string folder = (std::filesystem::temp_directory_path() / "zivoka-contract-XXXXXX").string();
        if (::mkdtemp(folder.data()) == nullptr || ::chdir(folder.c_str()) != 0)
            return 1;
        MemorySurface surface;
        Program program(std::make_unique<SeededRandomSource>(1));
        test::prepareForScript(program, script, folder + "/state");
        EventRouter router(program, surface);
        router.start();
        std::string json = "[" + stepJson(nullptr, false, router, "[]", surface);
        // A board dealt by chance stays on show until a step deals another.
        bool byChance = false;
        for (const test::ScriptStep& step : script.steps) {
            const std::size_t questions = surface.questions().size(), messages = surface.messages().size();
            const std::string dealt = exampleOnShow(program);
            if (!test::playStep(surface, step))
                throw std::runtime_error("out of reach: " + step.line);
            if (step.byChance)
                byChance = true;
            else if (exampleOnShow(program) != dealt)
                byChance = false;
            json += ",\n" + stepJson(&step, byChance, router, askedJson(surface, questions, messages), surface);
        }
        std::printf("%s]\n", json.c_str());
        std::filesystem::remove_all(folder);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "contract_views_tool: %s\n", error.what());
        return 1;
    }
}
