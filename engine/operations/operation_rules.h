// SPDX-License-Identifier: MIT
// What an operation's own unit holds: every rule of the game that depends on
// which operation it is. The table of them is in operation_table.h.
#pragma once

#include "core/game_state.h"
#include "core/operation.h"
#include "core/random_source.h"
#include "engine/chain_rules.h"
#include "engine/value_sets.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zivoka {

// Whether the order of an operation's two operands changes what it gives.
enum class Operands { Interchangeable, Ordered };

// Every rule is given when a row is made: the row has no default, so a
// table that leaves an operation or a rule out does not build.
struct OperationRules {
    using Preview = OperationPreview (*)(std::int64_t a, std::int64_t b);
    using BuildStep = std::optional<float> (*)(float t, float& v, NumberRange range, RandomSource& random);
    using Reach = void (*)(ValueSets& sets, unsigned into, unsigned x, unsigned y);
    using SecondOperand = std::optional<int> (*)(const ValueSets& sets, unsigned y, int a, int value);
    using FirstOperand = std::optional<int> (*)(const ValueSets& sets, unsigned x, int b, int value);
    using Words = std::string (*)(float a, float b);
    using Refusal = std::string (*)(std::int64_t a, std::int64_t b);

    constexpr OperationRules(Operation ofOperation, Preview previewRule, BuildStep buildStepRule, Operands operandsKind,
                             Reach reachRule, SecondOperand secondRule, FirstOperand firstRule, Words wordsRule,
                             Refusal refusalRule)
        : operation(ofOperation), preview(previewRule), buildStep(buildStepRule), operands(operandsKind),
          reach(reachRule), secondOperand(secondRule), firstOperand(firstRule), words(wordsRule),
          refusal(refusalRule)
    {
    }

    Operation operation;

    // What the board offers for a picked first and b picked second, the
    // operation being allowed; nothing offered gives a result past 16 bits.
    Preview preview;

    // One step of building an example: the operation on the running answer t
    // and the drawn number v, in single precision; empty when the step is
    // rejected. A step may draw v anew, and v stays drawn even on rejection.
    BuildStep buildStep;

    // The reach table's forward rule: adds to the part into every value the
    // operation gives a value of part x, taken first, and a value of part y.
    // An interchangeable operation is asked once for each split, an ordered
    // one for both orders.
    Operands operands;
    Reach reach;

    // The reach table's inverse rules, for finding a way once it is known
    // that there is one: a value of part y that, taken second after a, gives
    // the value; and a value of part x that, taken first before b, gives it.
    SecondOperand secondOperand;
    FirstOperand firstOperand;

    // The merge in the solution's words: "5 + 3", "2 в степени 3".
    Words words;

    // Why the board does not offer the operation for a and b, where it does
    // not: "7 не делится на 2", said after the operation's name.
    Refusal refusal;
};

// ---------------------------------------------------------------------------
// Helpers the units share.

// An offer, unless the result does not fit the 16 bits a number on the board has.
OperationPreview offer(bool offered, double result);

// a symbol b, with a negative b in parentheses: "5 − (-3)".
std::string symbolWords(Operation operation, float a, float b);
// A negative number after an operator reads better in parentheses.
std::string operandWords(float value);

// Why a result the limits refuse is refused: "получится больше 10000".
std::string resultAbove(long long limit);
std::string resultBelow(long long limit);
// The smallest and largest number a slot holds.
inline constexpr long long kSmallestOperand = -32768;
inline constexpr long long kLargestOperand = 32767;

// x to the power y, y from 1, or a value past 16 bits.
long long smallPower(int x, int y);
int floorDiv(int a, int b);
int ceilDiv(int a, int b);

// The candidate, when it lies in the part and the rule takes it with the
// other operand to the value.
using PreviewRule = OperationRules::Preview;
std::optional<int> secondIfGives(const ValueSets& sets, unsigned y, int a, long long b, int value, PreviewRule rule);
std::optional<int> firstIfGives(const ValueSets& sets, unsigned x, long long a, int b, int value, PreviewRule rule);

// The lowest value of part y within [low, high] that a cheap test lets
// through and the rule takes after a to the value.
template <class Cheap>
std::optional<int> secondIn(const ValueSets& sets, unsigned y, int low, int high, int a, int value, PreviewRule rule,
                            Cheap cheap)
{
    return sets.firstIn(y, low, high, [&](int b) {
        if (!cheap(b))
            return false;
        const OperationPreview p = rule(a, b);
        return p.offered && p.result == value;
    });
}

inline std::optional<int> secondIn(const ValueSets& sets, unsigned y, int low, int high, int a, int value,
                                   PreviewRule rule)
{
    return secondIn(sets, y, low, high, a, value, rule, [](int) { return true; });
}

}  // namespace zivoka

// An operation's unit declares its rules, which its source defines, and its
// row of the table, inside the unit's own namespace:
//   namespace zivoka::addition { ZIVOKA_OPERATION_UNIT(Add, Interchangeable) }
#define ZIVOKA_OPERATION_UNIT(operation, operandsKind)                                                         \
    OperationPreview preview(std::int64_t a, std::int64_t b);                                                    \
    std::optional<float> buildStep(float t, float& v, NumberRange range, RandomSource& random);                \
    void reach(ValueSets& sets, unsigned into, unsigned x, unsigned y);                                          \
    std::optional<int> secondOperand(const ValueSets& sets, unsigned y, int a, int value);                       \
    std::optional<int> firstOperand(const ValueSets& sets, unsigned x, int b, int value);                        \
    std::string words(float a, float b);                                                                         \
    std::string refusal(std::int64_t a, std::int64_t b);                                                         \
    inline constexpr OperationRules kRules{Operation::operation, preview,      buildStep, Operands::operandsKind, \
                                           reach,                secondOperand, firstOperand, words, refusal};
