// SPDX-License-Identifier: MIT
// Navigation and event routing.
#include "navigation.h"

#include "engine/apply_operation.h"
#include "engine/example_generator.h"
#include "engine/number_picking.h"
#include "engine/solution.h"
#include "settings/settings_panel.h"

namespace zivoka {

// Carries out what the player asks for through the controls, working on the ControlSurface and not
// on widgets. EventRouter::controlEvent picks the procedure for a control, and toolbar events pass
// through pressToolbarButton for a second choice by index.
void showHelpPanel(ControlSurface& surface)
{
    surface.setVisible(Control::Frame1, 0, false);
    surface.setVisible(Control::Frame2, 0, false);
    surface.setVisible(Control::Frame3, 0, true);
}

// The call waits for the answer; anything other than kAnswerYes leaves the program running and
// unchanged.
void confirmExit(Program& program)
{
    if (program.surface.messageBox(kExitQuestion, kExitTitle, kStyleQuestionYesNo) == kAnswerYes)
        program.surface.endProgram();
}

void pressToolbarButton(Program& program, int index)
{
    switch (index) {
    case StartButton:
        newExample(program);
        break;
    case SettingsButton:
        showSettingsPanel(program);
        break;
    case HelpButton:
        showHelpPanel(program.surface);
        break;
    case ExitButton:
        confirmExit(program);
        break;
    // An index outside 1 to 4 ends here without effect.
    default:
        break;
    }
}

// The index matters to the toolbar, Command2, Command3 and Option1 and is ignored for the rest. A
// control with no case here is passed over silently.
void EventRouter::controlEvent(Control control, int index)
{
    switch (control) {
    case Control::Toolbar1: pressToolbarButton(program_, index); break;
    case Control::Command4: newExample(program_); break;
    case Control::Command2: pickNumber(program_, index); break;
    case Control::Command3: applyOperation(program_, index); break;
    case Control::HScroll1: numberCountChanged(program_); break;
    case Control::Check2: operationGroupsClicked(program_); break;
    case Control::Option1: rangeClicked(program_, index); break;
    case Control::Command1: saveClicked(program_); break;
    case Control::Label11: showSolution(program_); break;
    default: break;
    }
}

}  // namespace zivoka
