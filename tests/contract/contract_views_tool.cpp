// SPDX-License-Identifier: MIT
// Test helper: the scripted game played on the in-memory surface, and the
// view the game rendered after each step, as JSON, so that the browser
// page's test can check that the page shows the same views step by step.
//   contract_views_tool SCRIPT > views.json
#include "app/event_router.h"
#include "app/view_json.h"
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

std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text)
        out += c == '"' || c == '\\' ? std::string{'\\', c} : std::string{c};
    return out + "\"";
}

void play(MemorySurface& surface, const test::ScriptStep& step)
{
    if (step.answer)
        surface.scriptAnswers({*step.answer});
    if (step.text)
        surface.scriptTextAnswers({*step.text});
    switch (step.kind) {
    case test::ScriptStep::Kind::Press: surface.click(step.control, step.index); break;
    case test::ScriptStep::Kind::Value:
        if (step.control == Control::CountScroll)
            surface.scrollTo(step.value);
        else if (surface.value(step.control, step.index) != step.value)
            surface.click(step.control, step.index);
        break;
    case test::ScriptStep::Kind::Command: surface.give(step.command); break;
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: contract_views_tool SCRIPT\n");
        return 2;
    }
    try {
        const auto steps = test::readScript(argv[1]);
        // A fresh folder of its own, as a new player's: the game writes values.dat there.
        std::string folder = (std::filesystem::temp_directory_path() / "zivoka-contract-XXXXXX").string();
        if (::mkdtemp(folder.data()) == nullptr || ::chdir(folder.c_str()) != 0)
            return 1;
        MemorySurface surface;
        Program program(std::make_unique<SeededRandomSource>(1));
        EventRouter router(program, surface);
        router.start();
        std::string json = "[{\"line\":\"\",\"view\":" + viewJson(router.view()) + "}";
        for (const test::ScriptStep& step : steps) {
            play(surface, step);
            json += ",\n{\"line\":" + quoted(step.line) + ",\"view\":" + viewJson(router.view()) + "}";
        }
        std::printf("%s]\n", json.c_str());
        std::filesystem::remove_all(folder);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "contract_views_tool: %s\n", error.what());
        return 1;
    }
}
