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
#include "core/texts.h"

namespace zivoka {

namespace {

// The verdicts of an event reach the record on disk, merged with what other
// games added meanwhile. A save that fails keeps them for the next one and
// says why in the statistics' box; the figures of this run stay in memory.
void keepStatistics(Program& program)
{
    if (program.unsavedVerdicts.empty())
        return;
    if (program.stateDir.empty()) {
        program.unsavedVerdicts.clear();
        return;
    }
    if (program.sharedFiles)
        program.sharedFiles->takeUp(kStatisticsFileName);
    const StatisticsSave save = addVerdicts(program.stateDir, program.unsavedVerdicts);
    if (program.sharedFiles)
        program.sharedFiles->handBack(kStatisticsFileName);
    if (save.record) {
        program.statistics = *save.record;
        program.unsavedVerdicts.clear();
        program.statisticsProblem.clear();
    } else {
        program.statisticsProblem =
            texts::fill(texts::kStatisticsNotKept, {texts::systemErrorWords(save.error), save.path});
    }
}

// A finished example is on record at once: the statistics are written after
// any event that finished one.
template <class Handle>
void keepingStatistics(Program& program, Handle handle)
{
    handle();
    keepStatistics(program);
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
