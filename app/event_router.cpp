// SPDX-License-Identifier: MIT
// Event routing: what the player may do now, to which procedure, and the view that follows.
#include "event_router.h"

#include "commands.h"
#include "key_refusals.h"
#include "navigation.h"
#include "render_view.h"
#include "start_program.h"
#include "engine/apply_operation.h"
#include "engine/example_generator.h"
#include "engine/hint.h"
#include "engine/number_picking.h"
#include "engine/second_try.h"
#include "engine/solution.h"
#include "settings/settings_panel.h"
#include "settings/statistics_file.h"
#include "core/texts.h"

#include <array>
#include <optional>
#include <utility>

namespace zivoka {

namespace {

// What the player's use of each control that sends something does: a press
// (value 1) or a new value, with the element's index.
using Route = void (*)(Program&, int index, int value);
struct RouteRow {
    Control control;
    Route route;
};

constexpr std::array<RouteRow, 7> kPressRoutes{{
    {Control::Toolbar, [](Program& p, int index, int) { pressToolbarButton(p, index); }},
    {Control::AnotherExample, [](Program& p, int, int) { newExample(p); }},
    {Control::SlotButton, [](Program& p, int index, int) { pickNumber(p, index); }},
    {Control::NumberLabel, [](Program& p, int index, int) { pickNumber(p, index); }},
    {Control::OperationButton, [](Program& p, int index, int) { applyOperation(p, index); }},
    {Control::Save, [](Program& p, int, int) { saveClicked(p); }},
    {Control::Answer, [](Program& p, int, int) { showSolution(p); }},
}};

constexpr std::array<RouteRow, 3> kValueRoutes{{
    {Control::CountScroll, [](Program& p, int, int value) { numberCountChanged(p, value); }},
    {Control::GroupBox, [](Program& p, int index, int value) { operationGroupChanged(p, index, value != 0); }},
    {Control::RangeOption, [](Program& p, int index, int value) {
         if (value != 0)
             rangeChosen(p, index);
     }},
}};

template <std::size_t N>
constexpr const RouteRow* rowOf(const std::array<RouteRow, N>& routes, Control control)
{
    for (const RouteRow& row : routes)
        if (row.control == control)
            return &row;
    return nullptr;
}

// A control has a route exactly when the control table says it sends what
// the routes take: the intents that acceptsIntent lets through all arrive.
template <std::size_t N>
constexpr bool routedAsTheTableSays(const std::array<RouteRow, N>& routes, Sends sends)
{
    for (const ControlInfo& info : kControls)
        if ((rowOf(routes, info.control) != nullptr) != (info.sends == sends))
            return false;
    for (std::size_t i = 0; i < N; ++i)
        if (rowOf(routes, routes[i].control) != &routes[i])
            return false;
    return true;
}
static_assert(routedAsTheTableSays(kPressRoutes, Sends::Press),
              "a control that sends a press has no route, or one that sends none has one");
static_assert(routedAsTheTableSays(kValueRoutes, Sends::Value),
              "a control that sends a value has no route, or one that sends none has one");

// Only a control the table lets send this reaches here (acceptsIntent).
template <std::size_t N>
Route routeOf(const std::array<RouteRow, N>& routes, Control control)
{
    const RouteRow* row = rowOf(routes, control);
    return row ? row->route : [](Program&, int, int) {};
}

}  // namespace

// A save that fails says why in the statistics' box; the figures of this run
// stay in memory, each verdict in them once. Where each copy of the game has
// a folder of its own (only a browser's tabs do), verdicts are added only to
// a copy brought up to date with the storage the copies share, never to one
// that may already hold them, and count as kept once that copy reached the
// storage.
bool keepStatistics(Program& program, std::chrono::milliseconds patience)
{
    if (program.unsavedVerdicts.empty())
        return true;
    if (program.stateDir.empty()) {
        program.unsavedVerdicts.clear();
        return true;
    }
    const bool current = program.sharedFiles == nullptr || program.sharedFiles->takeUp(kStatisticsFileName);
    std::optional<StatisticsSave> save;
    if (current)
        save = addVerdicts(program.stateDir, program.unsavedVerdicts,
                           program.statisticsProblem.empty() ? patience : std::chrono::milliseconds(0));
    const bool shared = program.sharedFiles == nullptr || program.sharedFiles->handBack(kStatisticsFileName);
    if (!save) {
        // The copy could not be brought up to date: nothing was added to it.
        program.statisticsProblem = texts::fill(texts::kStatisticsNotKept, {texts::kBrowserDidNotKeep, texts::kBrowserStorage});
        return false;
    }
    if (save->record)
        program.statistics = *save->record;
    if (!save->keptAside.empty())
        program.statisticsNotice = texts::fill(texts::kStatisticsKeptAside, {save->keptAside});
    if (save->record && shared) {
        program.unsavedVerdicts.clear();
        program.statisticsProblem.clear();
        return true;
    }
    if (save->record)
        program.statisticsProblem = texts::fill(texts::kStatisticsNotKept, {texts::kBrowserDidNotKeep, texts::kBrowserStorage});
    else
        program.statisticsProblem =
            texts::fill(texts::kStatisticsNotKept, {texts::systemErrorWords(save->error), save->path});
    return false;
}

bool acceptsIntent(const View& view, const Intent& intent)
{
    if (view.ended)
        return false;
    if (const auto* answer = std::get_if<AnswerPrompt>(&intent))
        return view.prompt && view.prompt->id == answer->prompt;
    if (view.prompt)
        return false;
    if (std::holds_alternative<CancelSearch>(intent))
        return true;
    if (const auto* press = std::get_if<Press>(&intent))
        return infoOf(press->control).sends == Sends::Press &&
               (press->byKey || reachable(view, press->control, press->index));
    if (const auto* change = std::get_if<ChangeValue>(&intent))
        return infoOf(change->control).sends == Sends::Value && reachable(view, change->control, change->index);
    const auto& command = std::get<GiveCommand>(intent);
    return !commandNeedsTheGamePanel(command.command) || view.at(Control::GamePanel).visible;
}

EventRouter::EventRouter(Program& program, Surface& surface, HintSearcher* searcher)
    : program_(program), surface_(surface), searcher_(searcher != nullptr ? *searcher : atOnce_)
{
    surface_.setIntentHandler(this);
}

EventRouter::~EventRouter()
{
    surface_.setIntentHandler(nullptr);
}

void EventRouter::start()
{
    startProgram(program_);
    redraw();
}

void EventRouter::redraw()
{
    view_ = renderView(program_);
    surface_.apply(view_);
}

void EventRouter::handle(const Intent& intent)
{
    if (!acceptsIntent(view_, intent))
        return;
    program_.spokenBefore = program_.spoken.id;
    // Verdicts a save could not keep are tried again first, so that a box
    // this event opens tells how they stand now.
    const bool kept = keepStatistics(program_);
    const std::size_t waiting = program_.unsavedVerdicts.size();
    std::visit([this](const auto& routed) { route(routed); }, intent);
    // A finished example is on record at once; where this event's save just
    // failed, the verdicts wait for the next event's, unless it added one.
    if (kept || program_.unsavedVerdicts.size() != waiting)
        keepStatistics(program_);
    askWhetherSolvable(program_);
    redraw();
    startSearches();
}

// Each search asked for goes to the searcher once; its answer may come at once or later.
void EventRouter::startSearches()
{
    if (program_.hintSearch && program_.hintSearch->id != searchStarted_) {
        searchStarted_ = program_.hintSearch->id;
        start(*program_.hintSearch);
    }
    if (program_.solvableSearch && program_.solvableSearch->id != solvableStarted_) {
        solvableStarted_ = program_.solvableSearch->id;
        start(*program_.solvableSearch);
    }
}

void EventRouter::start(const HintSearch& search)
{
    searcher_.search(search.id, search.question,
                     [this](std::uint32_t id, const HintAnswer& answer) { found(id, answer); });
}

// A search no longer wanted answers nothing.
void EventRouter::found(std::uint32_t search, const HintAnswer& answer)
{
    if (program_.ended)
        return;
    // The view of the step that asked is drawn already: the answer's words are a step of their own.
    program_.spokenBefore = program_.spoken.id;
    if (program_.hintSearch && program_.hintSearch->id == search)
        showHintAnswer(program_, search, answer);
    else if (program_.solvableSearch && program_.solvableSearch->id == search)
        showWhetherSolvable(program_, search, answer);
    else
        return;
    redraw();
}

// Escape: the hint searched for is no longer wanted, and the picks on the
// board in front are dropped.
void EventRouter::route(const CancelSearch&)
{
    forgetHint(program_);
    if (program_.panel == Panel::Game && program_.state.pickState != PickState::NothingPicked) {
        cancelPicks(program_);
        say(program_, texts::kPicksDropped);
    }
}

// A key whose element is out of reach is answered with why.
void EventRouter::route(const Press& press)
{
    if (!reachable(view_, press.control, press.index))
        explainUnreachableKey(program_, press.control, press.index);
    else
        routeOf(kPressRoutes, press.control)(program_, press.index, 1);
}

void EventRouter::route(const ChangeValue& change)
{
    routeOf(kValueRoutes, change.control)(program_, change.index, change.value);
}

void EventRouter::route(const GiveCommand& command)
{
    giveCommand(program_, command.command, command.clipboard);
}

// The question is closed first: what its answer does may ask the next one.
void EventRouter::route(const AnswerPrompt& answer)
{
    const PendingPrompt asked = *std::exchange(program_.prompt, std::nullopt);
    const bool yes = answer.answer.button == kAnswerYes;
    switch (asked.purpose) {
    case PromptPurpose::Notice: break;
    case PromptPurpose::Verdict: newExample(program_); break;
    case PromptPurpose::Exit: program_.ended = yes; break;
    case PromptPurpose::TakeBackMoves:
        if (yes)
            takeBackMovesTo(program_, asked.keepMoves);
        break;
    case PromptPurpose::OpenCode:
        if (answer.answer.text)
            openExampleFromText(program_, *answer.answer.text);
        break;
    case PromptPurpose::SecondTry: sayLostExampleBack(program_); break;
    }
}

}  // namespace zivoka
