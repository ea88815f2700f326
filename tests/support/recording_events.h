// SPDX-License-Identifier: MIT
// An event handler that only remembers which control events and commands were raised.
#pragma once

#include "core/control_surface.h"

#include <utility>
#include <vector>

namespace zivoka::test {

using RaisedEvents = std::vector<std::pair<Control, int>>;

struct RecordingEvents : ControlEvents {
    void controlEvent(Control control, int index) override { events.emplace_back(control, index); }
    void command(Command command) override { commands.push_back(command); }
    RaisedEvents events;
    std::vector<Command> commands;
};

}  // namespace zivoka::test
