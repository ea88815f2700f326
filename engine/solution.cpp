// SPDX-License-Identifier: MIT
// The solution on request.
#include "solution.h"

#include "core/number_text.h"
#include "example_generator.h"

namespace zivoka {

namespace {

// A negative number after an operator reads better in parentheses: "5 − (-3)".
std::string operand(float value)
{
    const std::string text = numberText(value);
    return value < 0 ? "(" + text + ")" : text;
}

std::string stepText(float t, const ChainStep& step)
{
    const std::string a = numberText(t);
    const std::string b = operand(step.number);
    switch (step.opCode) {
    case OpAdd: return a + " + " + b;
    case OpSubtract: return a + " − " + b;
    case OpMultiply: return a + " × " + b;
    case OpDivide: return a + " ÷ " + b;
    case OpPower: return a + " в степени " + b;
    case OpRoot: return "корень степени " + numberText(step.number) + " из " + a;
    default: return a;
    }
}

}  // namespace

std::string solutionText(const ExampleChain& chain)
{
    std::string text;
    for (std::size_t i = 1; i < chain.size(); ++i) {
        if (!text.empty())
            text += '\n';
        text += stepText(chain[i - 1].result, chain[i]) + " = " + numberText(chain[i].result);
    }
    return text;
}

void showSolution(Program& program)
{
    if (program.chain.empty())
        return;
    program.surface.messageBox(solutionText(program.chain), kSolutionTitle, kStyleInformation);
}

}  // namespace zivoka
