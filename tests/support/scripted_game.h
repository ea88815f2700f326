// SPDX-License-Identifier: MIT
// The scripted game every surface plays the same way, its steps read from the script file.
#pragma once

#include "core/controls.h"
#include "core/view.h"

#include <optional>
#include <string>
#include <vector>

namespace zivoka::test {

struct ScriptStep {
    enum class Kind { Press, Value, Command };
    Kind kind = Kind::Press;
    Control control = Control::Toolbar;
    int index = 0;
    int value = 0;
    Command command = Command::Undo;
    // How the player answers the question the step asks, if it asks one.
    std::optional<int> answer;
    std::optional<std::string> text;
    std::string line;  // as the script writes it
};

// The steps of a script; a line it cannot read throws, naming the line.
std::vector<ScriptStep> readScript(const std::string& path);

}  // namespace zivoka::test
