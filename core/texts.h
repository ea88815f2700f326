// SPDX-License-Identifier: MIT
// Every text the game's logic shows the player, in one place.
#pragma once

#include <string>

namespace zivoka::texts {

// The verdict on the last number.
inline constexpr const char* kVictory = "Вы все сделали правильно!";
inline constexpr const char* kVictoryTitle = "ПОБЕДА!";
inline constexpr const char* kError = "Вы все сделали не так...";
inline constexpr const char* kErrorTitle = "ОШИБКА";

// The exit question.
inline constexpr const char* kExitQuestion = "Вы уверены?";
inline constexpr const char* kExitTitle = "Выход";

// A save that did not reach the file.
inline constexpr const char* kSaveFailed = "Не удалось записать настройки в файл values.dat.";
inline constexpr const char* kSaveFailedTitle = "Настройки";

// The solution on request, one operation a line.
inline constexpr const char* kSolutionTitle = "Решение";
inline constexpr const char* kPowerWords = " в степени ";    // "4 в степени 3"
inline constexpr const char* kRootWords = "корень степени ";  // "корень степени 2 из 16"
inline constexpr const char* kRootOfWords = " из ";

// The settings panel's count: "Количество чисел (8):".
inline std::string countText(int numberCount)
{
    return "Количество чисел (" + std::to_string(numberCount) + "):";
}

}  // namespace zivoka::texts
