// SPDX-License-Identifier: MIT
// The engine's speed on the in-memory surface: building an example, and a
// whole example replayed by its own chain to the verdict.
#include "app/event_router.h"
#include "core/memory_surface.h"
#include "engine/example_generator.h"
#include "support/replay.h"
#include "engine/hint.h"
#include "engine/solver.h"

#include "engine/apply_operation.h"
#include "engine/difficulty.h"
#include "engine/number_picking.h"

#include <benchmark/benchmark.h>

namespace zivoka {
namespace {

Settings settingsFor(const benchmark::State& state)
{
    return {static_cast<std::uint8_t>(state.range(0)), static_cast<std::uint8_t>(state.range(1)),
            static_cast<std::uint8_t>(state.range(2)), 2};
}

void NewExample(benchmark::State& state)
{
    Program program(std::make_unique<FreshRandomSource>());
    program.settings = settingsFor(state);
    for (auto _ : state) {
        newExample(program);
        benchmark::DoNotOptimize(program.state.answer);
    }
}
BENCHMARK(NewExample)
    ->ArgNames({"numbers", "mulDiv", "rootPow"})
    ->ArgsProduct({{3, 5, 10}, {0, 1}, {0, 1}});

// Pick, preview and apply by the engine's procedures until the verdict, and
// the next example as its answer deals it: each iteration is one whole
// example, no view rendered.
void ReplayedExample(benchmark::State& state)
{
    Program program(std::make_unique<FreshRandomSource>());
    program.settings = settingsFor(state);
    const test::ReplayClicks clicks{[&](int slot) { pickNumber(program, slot); return true; },
                                    [&](int k) { applyOperation(program, k); return true; }};
    newExample(program);
    for (auto _ : state) {
        if (test::replayExample(program, clicks).outcome != test::ReplayOutcome::Played || !program.prompt)
            state.SkipWithError("the replay did not reach the verdict");
        program.prompt.reset();
        newExample(program);
    }
}
BENCHMARK(ReplayedExample)->ArgNames({"numbers", "mulDiv", "rootPow"})->ArgsProduct({{3, 5, 10}, {1}, {1}});

// The same through the surface's clicks and the router: every click's view
// rendered and drawn on the in-memory surface, as a player's would be.
void ReplayedExampleDrawn(benchmark::State& state)
{
    MemorySurface surface;
    Program program(std::make_unique<FreshRandomSource>());
    EventRouter router(program, surface);
    router.start();
    program.settings = settingsFor(state);
    const test::ReplayClicks clicks{[&](int slot) { return surface.click(Control::SlotButton, slot); },
                                    [&](int k) { return surface.click(Control::OperationButton, k); }};
    surface.click(Control::Toolbar, 1);
    for (auto _ : state) {
        if (test::replayExample(program, clicks).outcome != test::ReplayOutcome::Played)
            state.SkipWithError("the replay did not reach the verdict");
        surface.clearMessages();
    }
}
BENCHMARK(ReplayedExampleDrawn)->ArgNames({"numbers", "mulDiv", "rootPow"})->ArgsProduct({{3, 5, 10}, {1}, {1}});

// The solver on the boards a player meets: fresh examples of every count with
// every operation allowed. Each iteration is one board, so the time per
// iteration is the median's neighbour; the spread is in the counters.
void SolverOnGeneratedBoards(benchmark::State& state)
{
    Program program(std::make_unique<SeededRandomSource>(20261222));
    program.settings = {static_cast<std::uint8_t>(state.range(0)), 1, 1, 1};
    const bool searchOnly = state.range(1) == 0;
    std::int64_t unknown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        newExample(program);
        state.ResumeTiming();
        const SolverResult result =
            searchOnly ? solve(liveNumbers(program), program.settings, program.state.answer) : solveBoard(program);
        unknown += result.verdict != SolverResult::Verdict::Found;
        benchmark::DoNotOptimize(result.steps.data());
    }
    state.counters["not_found_share"] = benchmark::Counter(static_cast<double>(unknown), benchmark::Counter::kAvgIterations);
}
BENCHMARK(SolverOnGeneratedBoards)
    ->ArgNames({"numbers", "chain"})
    ->ArgsProduct({{3, 4, 5, 6, 8, 10}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The difficulty of a fresh example of the default settings' kind, every
// operation: the first merges that keep the answer, and up to 100 ways.
void DifficultyOfDealtBoards(benchmark::State& state)
{
    Program program(std::make_unique<SeededRandomSource>(2027));
    program.settings = {static_cast<std::uint8_t>(state.range(0)), 1, 1, 1};
    for (auto _ : state) {
        state.PauseTiming();
        newExample(program);
        const std::vector<float> live = liveNumbers(program);
        const std::vector<std::int16_t> numbers(live.begin(), live.end());
        state.ResumeTiming();
        const Difficulty difficulty =
            measureDifficulty(numbers, static_cast<std::int16_t>(program.state.answer), program.settings, 100);
        benchmark::DoNotOptimize(difficulty.ways);
    }
}
BENCHMARK(DifficultyOfDealtBoards)->ArgNames({"numbers"})->Arg(3)->Arg(5)->Arg(7)->Unit(benchmark::kMillisecond);

// A hard case built on purpose: ten numbers, every operation, a prime answer
// beyond reach, so the search runs its whole budget and the table decides.
void SolverWorstCase(benchmark::State& state)
{
    const std::vector<float> numbers{97, -89, 83, -79, 73, -71, 67, -61, 59, -53};
    const Settings settings{10, 1, 1, 2};
    for (auto _ : state) {
        const SolverResult result = solve(numbers, settings, 9973.0f);
        benchmark::DoNotOptimize(result.verdict);
    }
}
BENCHMARK(SolverWorstCase)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zivoka

BENCHMARK_MAIN();
