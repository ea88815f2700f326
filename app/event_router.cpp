// SPDX-License-Identifier: MIT
// Event routing.
#include "event_router.h"

#include "commands.h"
#include "navigation.h"
#include "engine/apply_operation.h"
#include "engine/example_generator.h"
#include "engine/number_picking.h"
#include "engine/solution.h"
#include "settings/settings_panel.h"
#include "settings/statistics_file.h"

namespace zivoka {

namespace {

// A finished example is on record at once: the statistics are written after
// any event that changed them.
template <class Handle>
void keepingStatistics(Program& program, Handle handle)
{
    const Statistics before = program.statistics;
    handle();
    if (program.statistics != before)
        saveStatistics(program.stateDir, program.statistics);
}

}  // namespace

void EventRouter::controlEvent(Control control, int index)
{
    keepingStatistics(program_, [&] { route(control, index); });
}

void EventRouter::command(Command command)
{
    keepingStatistics(program_, [&] { giveCommand(program_, command); });
}

void EventRouter::route(Control control, int index)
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
