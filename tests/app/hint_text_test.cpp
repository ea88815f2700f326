// SPDX-License-Identifier: MIT
// A hint's question and answer written as text and read back, as the page's
// worker gets them: the same question, the same answer.
#include "app/hint_text.h"

#include "engine/hint.h"
#include "support/board_fixture.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace zivoka {
namespace {

using HintAsText = test::BoardFixture;

// Each board as the page's worker gets it: the question written and read,
// answered there, the answer written and read back here. A board that still
// reaches its answer and one that lost it, so that every field of the
// answer is carried both ways, the mark by the answer's among them.
TEST_F(HintAsText, AQuestionReadsBackAndIsAnsweredTheSame)
{
    const struct {
        const char* board;
        std::vector<std::pair<int, int>> picks;  // the slots merged, in order
        std::vector<Operation> merges;
        bool reachable;
    } cases[] = {
        {"fresh", {}, {}, true},
        {"a good merge", {{0, 1}}, {Operation::Multiply}, true},
        {"lost", {{2, 3}, {0, 1}}, {Operation::Multiply, Operation::Add}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        lay({6, 4, 1, 2}, 48, 1, 0);
        program.chain = {{6, std::nullopt, 6}, {4, Operation::Multiply, 24}, {2, Operation::Multiply, 48}};
        for (std::size_t k = 0; k < c.picks.size(); ++k)
            ASSERT_TRUE(pick(c.picks[k].first) && pick(c.picks[k].second) && apply(c.merges[k]));
        const HintQuestion question = hintQuestion(program);
        const auto read = questionFromText(questionText(question));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->live, question.live);
        EXPECT_EQ(read->before, question.before);
        EXPECT_EQ(read->merges, question.merges);
        EXPECT_EQ(read->settings, question.settings);
        EXPECT_EQ(read->chain.size(), question.chain.size());
        const HintAnswer answer = answerHint(*read);
        EXPECT_EQ(answer, answerHint(question));
        EXPECT_EQ(answer.reachable, c.reachable);
        EXPECT_EQ(answer.keepMoves.has_value(), !c.reachable) << "a lost board's answer offers the take-back";
        EXPECT_EQ(answerFromText(answerText(answer)), answer);
    }
}

TEST(HintTextRefused, TextThatIsNoQuestionOrAnswerReadsAsNone)
{
    for (const char* text : {"", "5\n1\n", "11\n1\n1\n1\n0\n0\n0\n0\n", "5\n1\n1\n1\nx\n", "5\n1\n1\n1\n10\n999\n"})
        EXPECT_FALSE(questionFromText(text)) << text;
    for (const char* text : {"", "no line", "x\nwords", "99999\nwords", "-1\nwords", "-1\n2\nwords", "-1\nx\nwords"})
        EXPECT_FALSE(answerFromText(text)) << text;
    EXPECT_EQ(answerFromText("-1\n1\nСложите 2 и 3: получится 5."),
              (HintAnswer{"Сложите 2 и 3: получится 5.", std::nullopt, true}));
    EXPECT_EQ(answerFromText("1\n0\nПосле хода 2 ответ уже не получить.\nВторая строка"),
              (HintAnswer{"После хода 2 ответ уже не получить.\nВторая строка", 1, false}));
}

}  // namespace
}  // namespace zivoka
