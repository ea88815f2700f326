// SPDX-License-Identifier: MIT
// The scripted game that every surface plays reaches every command of the
// key table and every element of a control that sends something: a row of
// either table with no step in the script, or a step that cannot be taken
// where it stands, fails here.
#include "app/event_router.h"
#include "core/keys.h"
#include "core/memory_surface.h"
#include "support/scripted_game.h"
#include "support/seeded_random.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace zivoka {
namespace {

// Elements of controls that send something, where a click sends nothing:
// the toolbar's bar itself, between its buttons.
constexpr ElementRef kClicksSendNothing[] = {{Control::Toolbar, 0}};

struct Reached {
    std::set<Command> commands;
    std::set<std::pair<Control, int>> elements;
};

// The script played on the in-memory surface as the views' tool plays it:
// what its steps reached. A step out of the player's reach where it stands is a fault of the script.
Reached playTheScript()
{
    const test::Script script = test::readScript(ZIVOKA_CONTRACT_SCRIPT);
    test::TempDir dir;
    test::CurrentDirectory here(dir.path());
    MemorySurface surface;
    Program program(std::make_unique<test::SeededRandom>(1));
    test::prepareForScript(program, script, dir.file("state"));
    EventRouter router(program, surface);
    router.start();
    Reached reached;
    for (const test::ScriptStep& step : script.steps) {
        const bool inReach = test::playStep(surface, step);
        EXPECT_TRUE(inReach) << "out of reach where the script takes it: " << step.line;
        EXPECT_FALSE(router.view().prompt) << "the question of \"" << step.line << "\" was not answered";
        if (!inReach)
            continue;
        if (step.kind == test::ScriptStep::Kind::Command)
            reached.commands.insert(step.command);
        else
            reached.elements.insert({step.control, step.index});
    }
    return reached;
}

TEST(ScriptedGame, HasAStepForEveryCommandAndEveryElementThatSends)
{
    const Reached reached = playTheScript();
    for (const keys::CommandKeys& row : keys::kCommands)
        EXPECT_TRUE(reached.commands.contains(row.command)) << "no step gives the command " << row.name;
    for (const ControlInfo& info : kControls) {
        if (info.sends == Sends::Nothing)
            continue;
        for (int i = 0; i < info.elements; ++i) {
            const ElementRef element{info.control, i};
            if (std::ranges::find(kClicksSendNothing, element) != std::end(kClicksSendNothing))
                continue;
            EXPECT_TRUE(reached.elements.contains({info.control, i}))
                << "no step " << (info.sends == Sends::Press ? "presses " : "sets ") << elementId(info.control, i);
        }
    }
}

}  // namespace
}  // namespace zivoka
