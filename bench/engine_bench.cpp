// SPDX-License-Identifier: MIT
// The engine's speed on the in-memory surface: building an example, and a
// whole example replayed by its own chain to the verdict.
#include "core/memory_surface.h"
#include "engine/example_generator.h"
#include "support/replay.h"

#include "engine/apply_operation.h"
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
    MemorySurface surface;
    Program program(surface, std::make_unique<ClockRandomSource>());
    program.settings = settingsFor(state);
    for (auto _ : state) {
        newExample(program);
        benchmark::DoNotOptimize(program.state.answer);
    }
}
BENCHMARK(NewExample)
    ->ArgNames({"numbers", "mulDiv", "rootPow"})
    ->ArgsProduct({{3, 5, 10}, {0, 1}, {0, 1}});

// Pick, preview and apply through the surface's clicks until the verdict,
// which builds the next example: each iteration is one whole example.
void ReplayedExample(benchmark::State& state)
{
    MemorySurface surface;
    Program program(surface, std::make_unique<ClockRandomSource>());
    program.settings = settingsFor(state);
    const test::ReplayClicks clicks{
        [&](int slot) { pickNumber(program, slot); return true; },
        [&](int k) { applyOperation(program, k); return true; }};
    newExample(program);
    for (auto _ : state) {
        if (test::replayExample(program, clicks).outcome != test::ReplayOutcome::Played)
            state.SkipWithError("the replay did not reach the verdict");
        surface.clearMessages();
    }
}
BENCHMARK(ReplayedExample)->ArgNames({"numbers", "mulDiv", "rootPow"})->ArgsProduct({{3, 5, 10}, {1}, {1}});

}  // namespace
}  // namespace zivoka

BENCHMARK_MAIN();
