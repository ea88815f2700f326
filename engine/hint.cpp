// SPDX-License-Identifier: MIT
// A hint from the solver.
#include "hint.h"

#include "core/number_text.h"
#include "core/texts.h"

namespace zivoka {

std::vector<float> liveNumbers(const Program& program)
{
    std::vector<float> numbers;
    for (int slot = 0; slot < program.settings.numberCount; ++slot)
        if (program.progress.liveSlots[static_cast<std::size_t>(slot)])
            numbers.push_back(program.state.values[static_cast<std::size_t>(slot) + 1]);
    return numbers;
}

std::string hintText(const SolverResult& result)
{
    switch (result.verdict) {
    case SolverResult::Verdict::Impossible: return texts::kHintImpossible;
    case SolverResult::Verdict::Unknown: return texts::kHintUnknown;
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
    const SolverResult result = solve(liveNumbers(program), program.settings, program.state.answer);
    program.surface.messageBox(hintText(result), texts::kHintTitle, kStyleInformation);
}

}  // namespace zivoka
