// SPDX-License-Identifier: MIT
// Navigation: the toolbar, the help panel and the exit question.
#include "navigation.h"

#include "core/layout.h"
#include "core/texts.h"
#include "engine/example_generator.h"
#include "settings/settings_panel.h"

namespace zivoka {

namespace {

// The help's lines, as the panel shows them.
std::string helpWords()
{
    std::string words;
    for (const std::string_view line : {"HelpFirstLine", "HelpSecondLine"})
        if (const auto place = layout::placeOf(line))
            words += (words.empty() ? "" : " ") + std::string(place->text);
    return words;
}

}  // namespace

void showHelpPanel(Program& program)
{
    forgetHint(program);
    program.panel = Panel::Help;
    // The keyboard stays where the player pressed for the help, and the help
    // is read out: its lines are no stop of the keyboard's.
    moveFocus(program, Control::Toolbar, indexOf(ToolbarButton::Help));
    say(program, helpWords());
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
