// SPDX-License-Identifier: MIT
// Every text the game's logic shows the player, in one place.
#pragma once

#include <cerrno>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace zivoka::texts {

// The window's title, and the page's.
inline constexpr const char* kWindowTitle = "Зивока 1.0";

// The message boxes' buttons, and the text question's.
inline constexpr const char* kYes = "Да";
inline constexpr const char* kNo = "Нет";
inline constexpr const char* kOk = "ОК";
inline constexpr const char* kCancel = "Отмена";

// A slot's mark on its button: free, or which pick it holds.
inline constexpr const char* kFreeMark = ">";
inline constexpr const char* kMarkA = "A";
inline constexpr const char* kMarkB = "B";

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

// A hint: the next step from the board as it is, in the solution's words.
inline constexpr const char* kHintTitle = "Подсказка";
// Each merge's own hint is in the operation table.
// The indicator by the answer, when the player turns it on: its caption and what a screen reader hears.
inline constexpr const char* kSolvableYes = "ещё получается";
inline constexpr const char* kSolvableNo = "уже не получить";
inline constexpr const char* kSolvableUnknown = "проверяю…";
inline constexpr const char* kSolvableYesName = "Ответ ещё получается";
inline constexpr const char* kSolvableNoName = "Ответ уже не получить";
inline constexpr const char* kSolvableUnknownName = "Проверяю, получается ли ответ";
inline constexpr const char* kHintImpossible =
    "Из этих чисел ответ уже не получить. Отмените ход (Ctrl+Z) или начните другой пример.";
// %1 the merge's number in the example, %2 the merge itself ("-7 × 4").
inline constexpr const char* kHintLostAt =
    "Из этих чисел ответ уже не получить: он перестал получаться после хода %1: %2. Вернуть ходы до него?";

// Example codes.
inline constexpr const char* kOpenTitle = "Открыть пример";
inline constexpr const char* kOpenPrompt = "Код примера или дата (например, Z511-7K3M9QXA-2 или 31.12.2026):";
inline constexpr const char* kBadCode =
    "Это не код примера: «%1». Код — это буква Z, три знака настроек и девять знаков, например Z511-7K3M9QXA-2.";
// A date after today, typed for a code: %1 the date in words. Nothing is dealt.
inline constexpr const char* kDayNotYet =
    "День %1 ещё не наступил: примеры дня открываются в свой день и позже.";
// "Зивока, пример Z511-…: числа 3, -4, 17, 5; ответ 13."
inline constexpr const char* kCopyLine = "Зивока, пример %1: числа %2; ответ %3.";

// Statistics.
inline constexpr const char* kStatisticsTitle = "Статистика";
inline constexpr const char* kNoStatistics = "Ещё ни один пример не закончен.";
// "5 чисел: решено 3 из 4, ошибок 1, серия 2, лучшая серия 3"
inline constexpr const char* kStatisticsLine = "%1 %2: решено %3 из %4, ошибок %5, серия %6, лучшая серия %7";
// Under the figures, while they cannot be kept: %1 why, %2 where.
inline constexpr const char* kStatisticsNotKept = "Статистика не сохраняется: %1 (%2).";
inline constexpr const char* kNoStateDirectory = "не задан ни XDG_STATE_HOME, ни HOME";
inline constexpr const char* kNoBrowserStorage = "браузер не даёт хранилища";
inline constexpr const char* kBrowserDidNotKeep = "браузер не сохранил запись";
inline constexpr const char* kBrowserStorage = "IndexedDB";
// Under the figures, once a save found the file holding more than its
// record: %1 where the file as it was is kept.
inline constexpr const char* kStatisticsKeptAside =
    "Файл статистики был повреждён: в счёт взято всё, что в нём читалось, а сам он сохранён как %1.";
// After a count's line, once its count of examples can grow no further.
inline constexpr const char* kCountAtLimit = " (предел счёта: новые примеры не прибавляются)";

// Why a file could not be written, for the errors a player can mend.
inline std::string systemErrorWords(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return "нет доступа";
    case ENOENT: return "нет такого каталога";
    case ENOTDIR: return "на пути файл, а не каталог";
    case EISDIR: return "на месте файла каталог";
    case ELOOP: return "на месте файла ссылка";
    case EINVAL: return "на месте файла не обычный файл";
    case ENOSPC:
    case EDQUOT: return "нет места на диске";
    case EROFS: return "диск только для чтения";
    case EIO: return "ошибка ввода-вывода";
    case EWOULDBLOCK: return "каталог занят другой программой";
    case EEXIST: return "на месте каталога ссылка в никуда";
    case ENAMETOOLONG: return "слишком длинный путь";
    case EMFILE:
    case ENFILE: return "открыто слишком много файлов";
    case ENOMEM: return "не хватает памяти";
    case EFBIG: return "файл слишком велик";
    }
    return "системная ошибка " + std::to_string(error);
}

// Tooltips: %1 what the control is, %2 its key ("Старт (клавиша F2)").
inline constexpr const char* kWithKey = "%1 (клавиша %2)";
inline constexpr const char* kSlotTip = "Число в ячейке %1";
inline constexpr const char* kGamePanelTip =
    "Правый щелчок или Shift+F10: отменить ход, подсказка, код примера, пример дня, статистика";
inline constexpr const char* kAnswerTip = "Ответ (назвать: клавиша %2). Решение: правый щелчок или клавиша %1";
inline constexpr const char* kAnotherExampleTip = "Другой пример, без ответа на этот";

// The game panel's menu, item by item.
inline constexpr const char* kUndoItem = "Отменить ход";
// "Повторить": a merge taken back made again; "Вернуть" is left to bringing back what was,
// as in the hint's "Вернуть ходы до него?" and "Вернуть проигранный пример".
inline constexpr const char* kRedoItem = "Повторить ход";
inline constexpr const char* kHintItem = "Подсказка";
inline constexpr const char* kCopyExampleItem = "Скопировать пример";
inline constexpr const char* kShareResultItem = "Поделиться результатом";
// The menu's commands as buttons in the room the board leaves on a touch screen, or beside a board in a wide browser.
inline constexpr const char* kCommandsName = "Команды игры";
inline constexpr const char* kUndoButton = "Отменить";
inline constexpr const char* kShareButton = "Поделиться";
inline constexpr const char* kOpenExampleItem = "Открыть пример…";
inline constexpr const char* kPasteExampleItem = "Вставить пример";
inline constexpr const char* kExampleOfTheDayItem = "Пример дня";
inline constexpr const char* kStatisticsItem = "Статистика";
inline constexpr const char* kShowSolvableItem = "Показывать, решается ли пример";
inline constexpr const char* kSayAnswerItem = "Назвать ответ";
inline constexpr const char* kReturnLostItem = "Вернуть проигранный пример";
// The day's examples, a submenu of their own: the first not yet solved, and each of the three.
inline constexpr const char* kFirstUnsolvedDayItem = "Первый нерешённый";
inline constexpr const char* kDayEasyItem = "Лёгкий";
inline constexpr const char* kDayMediumItem = "Средний";
inline constexpr const char* kDayHardItem = "Трудный";
inline constexpr const char* kDayEasyWord = "лёгкий";
inline constexpr const char* kDayMediumWord = "средний";
inline constexpr const char* kDayHardWord = "трудный";
// While the example in play was dealt by a level other than as in the settings: %1 the level.
inline constexpr const char* kLevelLabel = "Сложность «%1»: Ctrl+Alt+0…3";
// After a loss, on the next example until its first merge: the second try's key.
inline constexpr const char* kSecondTryLabel = "Вторая попытка: F9";
// %1 the date in words, %2 the grade, %3 which of %4.
inline constexpr const char* kDayExampleLabel = "Пример дня, %1, %2 (%3 из %4)";
// The day's result to share, with no number or code of its boards and no
// picture a screen reader spells out: "Зивока, 1 января 2027: 3 из 3, без
// подсказок, 11 ходов, 5 дней подряд". %1 the date, %2 solved of %3, then the
// help taken, the merges and the run of days (where there is one), by commas.
inline constexpr const char* kShareLine = "Зивока, %1: %2 из %3";
inline constexpr const char* kNoHintsWords = "без подсказок";
inline constexpr const char* kWithHintsWords = "с подсказками";
// %1 how many of those solved: after their solution was shown, on a second try.
inline constexpr const char* kSolutionShownWords = "с показом решения: %1";
inline constexpr const char* kSecondTryShareWords = "со второй попытки: %1";
// %1 the line copied, said whole: what the player shares.
inline constexpr const char* kResultCopied = "Результат скопирован: %1";
inline constexpr const char* kNothingToShare = "Поделиться пока нечем: сначала сыграйте пример дня";
// Ctrl+D once today's three are solved: nothing is dealt. %1 the date in words;
// the run of days after it where there is one, %1 its days.
inline constexpr const char* kDayDone = "Все три примера дня на %1 решены. Следующие появятся в полночь.";
inline constexpr const char* kDayDoneRun = " Дней подряд: %1.";
// The levels of difficulty, a submenu of their own.
inline constexpr const char* kDifficultyMenu = "Сложность";
inline constexpr const char* kLevelAsSettingsItem = "Как в настройках";
inline constexpr const char* kLevelEasyItem = "Лёгкий";
inline constexpr const char* kLevelMediumItem = "Средний";
inline constexpr const char* kLevelHardItem = "Трудный";
// %1 the level: said as it is chosen; the example in play stays as it is.
inline constexpr const char* kLevelChosen = "Сложность «%1»: со следующего примера";
// %1 why, in the words of systemErrorWords: the level holds for this run only.
inline constexpr const char* kLevelNotKept = "Сложность не запомнится до следующего запуска: %1";

// Said where a key did something the board does not show, or nothing.
inline constexpr const char* kNothingToUndo = "Нечего отменить";
inline constexpr const char* kNothingToRedo = "Нечего повторить";
inline constexpr const char* kPicksDropped = "Выбор снят";
// %1 the merge taken back, in the solution's words: "7 + 5".
inline constexpr const char* kMoveTakenBack = "Ход отменён: %1";
// A second try at the example last lost.
inline constexpr const char* kSecondTryTitle = "Вторая попытка";
inline constexpr const char* kLostExampleBack =
    "Проигранный пример снова на доске, таким, каким он был перед ходом, после которого ответ уже не получить. "
    "Победа в нём считается победой со второй попытки.";
inline constexpr const char* kNoLostExample = "Проигранного примера нет";
inline constexpr const char* kSecondTriesWords = ", со второй попытки %1";
// The run of days whose three examples were all solved; %1 now, %2 the longest.
inline constexpr const char* kDayStreakLine = "Дней подряд: %1, лучшая серия дней: %2";
// %1 the days of the current run on which a hint was shown: they count, and it is said.
inline constexpr const char* kDayStreakHinted = " (с подсказкой: %1)";
// The key of something out of reach: why it does nothing.
inline constexpr const char* kNoExampleShown = "Сейчас на экране нет примера";
inline constexpr const char* kPickTwoFirst = "Сначала выберите два числа";
inline constexpr const char* kPickSecondFirst = "Сначала выберите второе число";
inline constexpr const char* kEmptySlot = "Ячейка %1 пуста";
inline constexpr const char* kCountAtLeast = "Не меньше %1 чисел";
inline constexpr const char* kCountAtMost = "Не больше %1 чисел";
inline constexpr const char* kOperationSwitchedOff = "Действие «%1» выключено в настройках";
// %1 the operation, %2 why: "Деление нельзя: 7 не делится на 2".
inline constexpr const char* kOperationRefused = "%1 нельзя: %2";
inline constexpr const char* kResultAbove = "получится больше %1";
inline constexpr const char* kResultBelow = "получится меньше %1";
inline constexpr const char* kNotDivisible = "%1 не делится на %2";
inline constexpr const char* kDivisionByZero = "на ноль не делят";
inline constexpr const char* kExponentAbove = "показатель больше %1";
inline constexpr const char* kExponentBelowOne = "показатель меньше 1";
inline constexpr const char* kRootOfNegative = "число меньше нуля";
inline constexpr const char* kRootDegreeBelowOne = "степень корня меньше 1";
inline constexpr const char* kRootNotWhole = "корень степени %2 из %1 не целый";

// What a screen reader hears of the board, beside what the controls show.
inline constexpr const char* kAnswerDescription = "Число, которое нужно получить";
inline constexpr const char* kAnotherExampleName = "Другой пример";
inline constexpr const char* kCountScrollName = "Количество чисел в примере";
inline constexpr const char* kSaveName = "Записать настройки";
inline constexpr const char* kSlotName = "Ячейка %1: %2, %3";
inline constexpr const char* kMarkAWords = "выбрано первым, A";
inline constexpr const char* kMarkBWords = "выбрано вторым, B";
inline constexpr const char* kMarkFree = "свободно";
inline constexpr const char* kMarkNone = "пусто";
inline constexpr const char* kNumberValueName = "Число %1: %2";
inline constexpr const char* kAnswerValueName = "Ответ: %1";
inline constexpr const char* kPreviewValueName = "%1: %2";
inline constexpr const char* kOperationGivesName = "%1, получится %2";
inline constexpr const char* kOperationRefusedName = "%1, нельзя";
inline constexpr const char* kNotAllowed = "нельзя";
inline constexpr const char* kNewExampleAnnouncement = "%1. Новый пример, ответ %2";
// The example last lost, back on the board once its box is read.
inline constexpr const char* kLostExampleAnnouncement = "%1. Проигранный пример снова на доске, ответ %2";
inline constexpr const char* kOperationDescription = "Применить действие «%1» к числам A и B";
inline constexpr const char* kPicksDescription = ": A = %1, выбрано первым, B = %2, выбрано вторым";
inline constexpr const char* kRangeName = "Исходные числа от %1";

// "числа" after 3 and 4, "чисел" after 5 to 10.
inline const char* numbersWord(int count)
{
    return count >= 2 && count <= 4 ? "числа" : "чисел";
}

// A count with its noun in the form Russian gives it: 1 ход, 3 хода, 11 ходов, 21 ход.
inline std::string countWithNoun(std::uint64_t n, const char* one, const char* few, const char* many)
{
    const std::uint64_t lastTwo = n % 100;
    const std::uint64_t last = n % 10;
    const char* noun = lastTwo >= 11 && lastTwo <= 14 ? many : last == 1 ? one : last >= 2 && last <= 4 ? few : many;
    return std::to_string(n) + " " + noun;
}

// The text with %1, %2 … replaced by the arguments in order.
inline std::string fill(std::string text, std::initializer_list<std::string> arguments)
{
    int n = 0;
    for (const std::string& argument : arguments) {
        const std::string mark = "%" + std::to_string(++n);
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + argument.size()))
            text.replace(at, mark.size(), argument);
    }
    return text;
}

// The settings panel's count: "Количество чисел (8):".
inline std::string countText(int numberCount)
{
    return "Количество чисел (" + std::to_string(numberCount) + "):";
}

}  // namespace zivoka::texts
