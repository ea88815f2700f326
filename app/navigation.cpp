// SPDX-License-Identifier: MIT
// Navigation: the toolbar, the help panel and the exit question.
#include "navigation.h"

#include "core/panels.h"
#include "core/texts.h"
#include "engine/example_generator.h"
#include "settings/settings_panel.h"

namespace zivoka {

void showHelpPanel(ControlSurface& surface)
{
    showPanel(surface, Panel::Help);
}

void confirmExit(Program& program)
{
    if (program.surface.messageBox(texts::kExitQuestion, texts::kExitTitle, kStyleQuestionYesNo) == kAnswerYes)
        program.surface.endProgram();
}

void pressToolbarButton(Program& program, int index)
{
    switch (static_cast<ToolbarButton>(index)) {
    case ToolbarButton::Start: newExample(program); break;
    case ToolbarButton::Settings: showSettingsPanel(program); break;
    case ToolbarButton::Help: showHelpPanel(program.surface); break;
    case ToolbarButton::Exit: confirmExit(program); break;
    }
}

}  // namespace zivoka
