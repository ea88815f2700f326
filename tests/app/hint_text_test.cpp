// SPDX-License-Identifier: MIT
// A hint's question and answer written as text and read back, as the page's
// worker gets them: the same question, the same answer.
#include "app/hint_text.h"

#include "engine/hint.h"
#include "support/board_fixture.h"

#include <gtest/gtest.h>

namespace zivoka {
namespace {

using HintAsText = test::BoardFixture;

TEST_F(HintAsText, AQuestionReadsBackAndIsAnsweredTheSame)
{
    lay({6, 4, 1, 2}, 48, 1, 0);
    // The way the example was built: 6, then 6 × 4 = 24, then 24 × 2 = 48. The first link has no
    // operation, as it only names the starting number.
    program.chain = {{6, std::nullopt, 6}, {4, Operation::Multiply, 24}, {2, Operation::Multiply, 48}};
    // The first merge, 1 × 2 = 2, keeps 48 within reach, as 6 × 4 × 2 still gives it. The second,
    // 6 + 4 = 10, loses it: 10 and 2 give 12, 8, 20 or 5.
    ASSERT_TRUE(pick(2) && pick(3) && apply(Operation::Multiply));
    ASSERT_TRUE(pick(0) && pick(1) && apply(Operation::Add));
    const HintQuestion question = hintQuestion(program);
    const auto read = questionFromText(questionText(question));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->live, question.live);
    EXPECT_EQ(read->before, question.before);
    EXPECT_EQ(read->merges, question.merges);
    EXPECT_EQ(read->settings, question.settings);
    EXPECT_EQ(read->chain.size(), question.chain.size());
    const HintAnswer answer = answerHint(*read);
    // The question that went through text must lead the solver to the same answer as the one that
    // did not.
    EXPECT_EQ(answer, answerHint(question));
    ASSERT_TRUE(answer.keepMoves) << "the board was lost: the answer offers the take-back";
    EXPECT_EQ(answerFromText(answerText(answer)), answer);
}

TEST(HintTextRefused, TextThatIsNoQuestionOrAnswerReadsAsNone)
{
    // Among these are an empty text, one that breaks off after two lines and one with a letter
    // where a number belongs.
    for (const char* text : {"", "5\n1\n", "11\n1\n1\n1\n0\n0\n0\n0\n", "5\n1\n1\n1\nx\n", "5\n1\n1\n1\n10\n999\n"})
        EXPECT_FALSE(questionFromText(text)) << text;
    for (const char* text : {"", "no line", "x\nwords", "99999\nwords"})
        EXPECT_FALSE(answerFromText(text)) << text;
    // An answer's first line is a number and the words follow it. Here -1 means that no moves need
    // taking back and reads as nullopt.
    EXPECT_EQ(answerFromText("-1\nСложите 2 и 3: получится 5."), (HintAnswer{"Сложите 2 и 3: получится 5.", std::nullopt}));
}

}  // namespace
}  // namespace zivoka
