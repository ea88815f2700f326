// SPDX-License-Identifier: MIT
// The names a screen reader hears carry the values a sighted player reads.
#include "app/screen_reader_names.h"

#include <gtest/gtest.h>

namespace zivoka {
namespace {

// Checks word for word the Russian phrases built for slots, numbers, the answer, operations and a
// new example. The functions take positions counted from 0 and texts as the screen shows them, and
// speak of positions counted from 1: slotName(2, "-11", "A") names cell 3. They are called
// directly, so no program or surface is needed.
TEST(ScreenReaderNames, ASlotSaysItsNumberAndItsMarkInWords)
{
    const struct {
        const char* mark;
        const char* heard;
    } cases[] = {
        {"A", "Ячейка 3: -11, выбрано первым, A"},
        {"B", "Ячейка 3: -11, выбрано вторым, B"},
        {">", "Ячейка 3: -11, свободно"},
        {"-", "Ячейка 3: -11, пусто"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(slotName(2, "-11", c.mark), c.heard) << c.mark;
    EXPECT_EQ(numberName(9, "7"), "Число 10: 7");
    EXPECT_EQ(answerName("35"), "Ответ: 35");
}

TEST(ScreenReaderNames, APreviewAndItsButtonSayWhatTheOperationGives)
{
    // A preview is a number, "X" or empty. "X" becomes "нельзя" in both names, after a colon for
    // the preview and a comma for the button, while an empty one leaves just the operation's name.
    const struct {
        int row;
        const char* preview;
        const char* previewName;
        const char* buttonName;
    } cases[] = {
        {0, "9", "Сложение: 9", "Сложение, получится 9"},
        {3, "X", "Деление: нельзя", "Деление, нельзя"},
        {5, "", "Корень", "Корень"},
        {4, "-0.5", "Степень: -0.5", "Степень, получится -0.5"},
    };
    for (const auto& c : cases) {
        const OperationNames names = operationNames(c.row, c.preview);
        EXPECT_EQ(names.preview, c.previewName) << c.row;
        EXPECT_EQ(names.button, c.buttonName) << c.row;
    }
    EXPECT_EQ(operationDescription(2), "Применить действие «Умножение» к числам A и B");
    EXPECT_EQ(operationDescription(0, std::pair{std::string("7"), std::string("-2")}),
              "Применить действие «Сложение» к числам A и B: A = 7, выбрано первым, B = -2, выбрано вторым")
        << "with both picked, the keyboard on the button hears them too";
    EXPECT_EQ(newExampleAnnouncement("Старт", "12"), "Старт. Новый пример, ответ 12");
}

}  // namespace
}  // namespace zivoka
