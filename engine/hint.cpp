// SPDX-License-Identifier: MIT
// A hint from the solver.
#include "hint.h"

#include "core/number_text.h"
#include "core/texts.h"

#include <algorithm>

namespace zivoka {

std::vector<float> liveNumbers(const Program& program)
{
    std::vector<float> numbers;
    for (int slot = 0; slot < program.settings.numberCount; ++slot)
        if (program.progress.liveSlots[static_cast<std::size_t>(slot)])
            numbers.push_back(program.state.values[static_cast<std::size_t>(slot) + 1]);
    return numbers;
}

std::optional<std::vector<SolverStep>> chainFromHere(const Program& program)
{
    const ExampleChain& chain = program.chain;
    std::vector<float> live = liveNumbers(program);
    std::sort(live.begin(), live.end());
    for (std::size_t k = 0; k < chain.size(); ++k) {
        std::vector<float> stage{chain[k].result};
        for (std::size_t i = k + 1; i < chain.size(); ++i)
            stage.push_back(chain[i].number);
        std::sort(stage.begin(), stage.end());
        if (stage != live)
            continue;
        std::vector<SolverStep> steps;
        for (std::size_t i = k + 1; i < chain.size(); ++i)
            steps.push_back({static_cast<std::int16_t>(chain[i - 1].result), static_cast<std::int16_t>(chain[i].number),
                             *chain[i].operation, static_cast<std::int16_t>(chain[i].result)});
        return steps;
    }
    return std::nullopt;
}

SolverResult solveBoard(const Program& program)
{
    if (auto steps = chainFromHere(program); steps && !steps->empty())
        return {SolverResult::Verdict::Found, std::move(*steps), 0};
    return solve(liveNumbers(program), program.settings, program.state.answer);
}

std::string hintText(const SolverResult& result)
{
    switch (result.verdict) {
    case SolverResult::Verdict::Impossible: return texts::kHintImpossible;
    case SolverResult::Verdict::Found: break;
    }
    if (result.steps.empty())
        return texts::kHintImpossible;
    const SolverStep& step = result.steps.front();
    return texts::fill(texts::kHintSteps[indexOf(step.operation)],
                       {numberText(step.a), numberText(step.b), numberText(step.result)});
}

void showHint(Program& program)
{
    if (program.chain.empty())
        return;
    const SolverResult result = solveBoard(program);
    program.surface.messageBox(hintText(result), texts::kHintTitle, kStyleInformation);
}

}  // namespace zivoka
