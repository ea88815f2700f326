// SPDX-License-Identifier: MIT
// The operations on the picked numbers, each by its own rule.
#include "operation_previews.h"

#include "core/texts.h"
#include "operations/operation_table.h"

namespace zivoka {

Previews previewOperations(std::int16_t a, std::int16_t b, const Settings& settings)
{
    Previews previews{};
    for (const OperationInfo& info : kOperations)
        if (operationAllowed(settings, info.operation))
            previews[static_cast<std::size_t>(indexOf(info.operation))] = rulesOf(info.operation).preview(a, b);
    return previews;
}

std::string refusalWords(std::int16_t a, std::int16_t b, Operation operation, const Settings& settings)
{
    const std::string name(infoOf(operation).name);
    if (!operationAllowed(settings, operation))
        return texts::fill(texts::kOperationSwitchedOff, {name});
    const OperationRules& rules = rulesOf(operation);
    if (rules.preview(a, b).offered)
        return {};
    return texts::fill(texts::kOperationRefused, {name, rules.refusal(a, b)});
}

void updatePreviews(Program& program)
{
    GameState& state = program.state;
    state.previews = previewOperations(state.operandA, state.operandB, program.settings);
}

}  // namespace zivoka
