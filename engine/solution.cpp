// SPDX-License-Identifier: MIT
// The solution on request.
#include "solution.h"

#include "core/number_text.h"
#include "core/texts.h"

namespace zivoka {

namespace {

// A negative number after an operator reads better in parentheses: "5 − (-3)".
std::string operand(float value)
{
    const std::string text = numberText(value);
    return value < 0 ? "(" + text + ")" : text;
}

}  // namespace

std::string operationText(Operation operation, float a, float b)
{
    switch (operation) {
    case Operation::Power: return numberText(a) + texts::kPowerWords + operand(b);
    // The degree is read first, so b comes before a: a = 16 and b = 2 give "корень степени 2 из
    // 16".
    case Operation::Root: return texts::kRootWords + numberText(b) + texts::kRootOfWords + numberText(a);
    case Operation::Add:
    case Operation::Subtract:
    case Operation::Multiply:
    case Operation::Divide: break;
    }
    // Only b can follow a sign, so a negative a stays bare while b = -3 becomes "(-3)".
    return numberText(a) + " " + std::string(infoOf(operation).symbol) + " " + operand(b);
}

std::string solutionText(const ExampleChain& chain)
{
    std::string text;
    // Entry 0 only supplies the starting number, so a chain of one entry gives an empty text.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        if (!text.empty())
            text += '\n';
        const ChainStep& step = chain[i];
        // The left operand is the previous entry's result: after "3 + 5 = 8" the next line starts
        // from 8. Without an operation, that result stands alone before the equals sign.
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
    showMessage(program, solutionText(program.chain), texts::kSolutionTitle, kStyleInformation);
}

}  // namespace zivoka
