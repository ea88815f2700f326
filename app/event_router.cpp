// SPDX-License-Identifier: MIT
// Event routing.
#include "event_router.h"

#include "navigation.h"
#include "engine/apply_operation.h"
#include "engine/example_generator.h"
#include "engine/number_picking.h"
#include "engine/solution.h"
#include "settings/settings_panel.h"

namespace zivoka {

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
