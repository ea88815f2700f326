// SPDX-License-Identifier: MIT
// Navigation: the toolbar, the help panel and the exit question.
#include "navigation.h"

#include "core/texts.h"
#include "engine/example_generator.h"
#include "settings/settings_panel.h"

namespace zivoka {

void showHelpPanel(Program& program)
{
    forgetHint(program);
    program.panel = Panel::Help;
    // The help is read where the player pressed for it.
    moveFocus(program, Control::Toolbar, indexOf(ToolbarButton::Help));
}

void confirmExit(Program& program)
{
    showMessage(program, texts::kExitQuestion, texts::kExitTitle, kStyleQuestionYesNo, PromptPurpose::Exit);
}

void pressToolbarButton(Program& program, int index)
{
    switch (static_cast<ToolbarButton>(index)) {
    case ToolbarButton::Start: newExample(program); break;
    case ToolbarButton::Settings: showSettingsPanel(program); break;
    case ToolbarButton::Help: showHelpPanel(program); break;
    case ToolbarButton::Exit: confirmExit(program); break;
    }
}

}  // namespace zivoka
