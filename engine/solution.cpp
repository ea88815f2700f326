// SPDX-License-Identifier: MIT
// The solution on request.
#include "solution.h"

#include "core/number_text.h"
#include "core/texts.h"
#include "operations/operation_table.h"

namespace zivoka {

std::string operationText(Operation operation, float a, float b)
{
    return rulesOf(operation).words(a, b);
}

std::string solutionText(const ExampleChain& chain)
{
    std::string text;
    // Starts at 1 because each line takes its left operand from the step before; a chain of one
    // step or none gives empty text.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        if (!text.empty())
            text += '\n';
        const ChainStep& step = chain[i];
        // A step without an operation puts the previous result alone on the left of the equals
        // sign.
        const std::string done =
            step.operation ? operationText(*step.operation, chain[i - 1].result, step.number) : numberText(chain[i - 1].result);
        text += done + " = " + numberText(step.result);
    }
    return text;
}

void showSolution(Program& program)
{
    if (program.chain.empty())
        return;
    // Set only past the empty check, so asking with no chain leaves no mark.
    program.progress.solutionShown = true;
    showMessage(program, solutionText(program.chain), texts::kSolutionTitle, kStyleInformation);
}

}  // namespace zivoka
