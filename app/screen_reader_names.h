// SPDX-License-Identifier: MIT
// What a screen reader says of the controls, made from what they show, so
// that every value a sighted player reads is heard: the same names on the
// desktop window and on the browser page.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zivoka {

// "Ячейка 1: -11, выбрано первым, A": the slot, its number and its mark in words.
std::string slotName(int slot, std::string_view number, std::string_view mark);
// "Число 1: -11".
std::string numberName(int slot, std::string_view number);
// "Ответ: 35".
std::string answerName(std::string_view answer);

// A preview and its operation's button: "Сложение: 9" and "Сложение, получится 9";
// "X" is heard as not allowed; an empty preview names only the operation.
struct OperationNames {
    std::string preview;
    std::string button;
};
OperationNames operationNames(int row, std::string_view preview);
// "Применить действие «Сложение» к числам A и B"; with both picked, their
// numbers too, which the keyboard on the button no longer hears from the
// slots: "… к числам A и B: A = 7, выбрано первым, B = 2, выбрано вторым".
std::string operationDescription(int row, std::optional<std::pair<std::string, std::string>> picks = std::nullopt);

// Said on the focused control when a new example is dealt: "…. Новый пример, ответ 35"; or
// where the example last lost is back (lostBefore): "…. Проигранный пример снова на доске, ответ 35".
std::string newExampleAnnouncement(std::string_view plainName, std::string_view answer, bool lostBefore = false);
// "Исходные числа от -10...10".
std::string rangeName(std::string_view option);

}  // namespace zivoka
