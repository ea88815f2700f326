// SPDX-License-Identifier: MIT
// The six operations of the game: one table that every layer reads for an
// operation's draw code, names, symbol, key, picture and settings group.
#pragma once

#include "settings.h"

#include <array>
#include <optional>
#include <string_view>

namespace zivoka {

// In the order of the game panel's rows: the index of an operation button and its preview.
enum class Operation : int { Add, Subtract, Multiply, Divide, Power, Root };

inline constexpr int kOperationCount = 6;

// Which setting lets an operation be used. Addition and subtraction always may.
enum class OperationGroup { Always, MulDiv, RootPow };

struct OperationInfo {
    Operation operation;
    int drawCode;             // what the example generator draws for it, 1 to 6
    std::string_view name;    // "Сложение"
    std::string_view symbol;  // between the operands of a solution line; empty where words are used
    std::string_view key;     // the key that applies it, as Qt names it
    bool onKeypad;            // whether the keypad has the same key
    std::string_view picture; // the button's picture: an asset's file name, which the layout puts on it
    OperationGroup group;
    // The hint that names this merge: %1 the number picked first, %2 the second, %3 what it gives.
    std::string_view hint;
};

inline constexpr std::array<OperationInfo, kOperationCount> kOperations{{
    {Operation::Add, 1, "Сложение", "+", "+", true, "op_add.svg", OperationGroup::Always,
     "Сложите %1 и %2: получится %3."},
    {Operation::Subtract, 2, "Вычитание", "−", "-", true, "op_subtract.svg", OperationGroup::Always,
     "Вычтите %2 из %1: получится %3."},
    {Operation::Multiply, 3, "Умножение", "×", "*", true, "op_multiply.svg", OperationGroup::MulDiv,
     "Умножьте %1 на %2: получится %3."},
    {Operation::Divide, 4, "Деление", "÷", "/", true, "op_divide.svg", OperationGroup::MulDiv,
     "Разделите %1 на %2: получится %3."},
    {Operation::Power, 5, "Степень", "", "^", false, "op_power.svg", OperationGroup::RootPow,
     "Возведите %1 в степень %2: получится %3."},
    {Operation::Root, 6, "Корень", "", "R", false, "op_root.svg", OperationGroup::RootPow,
     "Извлеките из %1 корень степени %2: получится %3."},
}};

constexpr bool everyOperationHasItsRow()
{
    for (std::size_t i = 0; i < kOperations.size(); ++i)
        if (kOperations[i].operation != static_cast<Operation>(i) || kOperations[i].hint.empty() ||
            kOperations[i].picture.empty() || kOperations[i].name.empty() || kOperations[i].key.empty())
            return false;
    return true;
}
static_assert(everyOperationHasItsRow(), "the operation table has a whole row per operation, in order");

constexpr int indexOf(Operation operation)
{
    return static_cast<int>(operation);
}

constexpr const OperationInfo& infoOf(Operation operation)
{
    return kOperations[static_cast<std::size_t>(operation)];
}

// The operation of row k, 0 to 5; empty for any other k.
constexpr std::optional<Operation> operationAt(int k)
{
    if (k < 0 || k >= kOperationCount)
        return std::nullopt;
    return static_cast<Operation>(k);
}

// The operation the generator's draw code 1 to 6 stands for.
constexpr std::optional<Operation> operationForDrawCode(int code)
{
    for (const OperationInfo& info : kOperations)
        if (info.drawCode == code)
            return info.operation;
    return std::nullopt;
}

// The draw codes the example generator draws among, 1 to this. It is part
// of what every example code means: the generator draws below it, so it is
// fixed for as long as codes are read the way they are now, not by how many
// operations there are. An operation added later gets a draw code past it,
// and codes that can deal it need a form of their own.
inline constexpr int kDrawnOperationCodes = 6;

constexpr bool drawCodesAreOneToSix()
{
    for (int code = 1; code <= kDrawnOperationCodes; ++code)
        if (!operationForDrawCode(code))
            return false;
    return true;
}
static_assert(drawCodesAreOneToSix(), "every code the generator draws names an operation");

// Whether the settings let the group's operations be used. The files and
// codes hold 0 or 1 only; anything else is read as off.
constexpr bool groupEnabled(const Settings& settings, OperationGroup group)
{
    switch (group) {
    case OperationGroup::MulDiv: return settings.mulDivEnabled == 1;
    case OperationGroup::RootPow: return settings.rootPowEnabled == 1;
    case OperationGroup::Always: break;
    }
    return true;
}

// An allowed operation is offered, and its row is shown on the game panel.
constexpr bool operationAllowed(const Settings& settings, Operation operation)
{
    return groupEnabled(settings, infoOf(operation).group);
}

}  // namespace zivoka
