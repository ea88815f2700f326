// SPDX-License-Identifier: MIT
// The one JSON string writer: whatever a caption, a code or a name holds, the
// JSON it is written into still parses to that text.
#include "core/json_text.h"

#include <gtest/gtest.h>

namespace zivoka {
namespace {

TEST(JsonString, QuotesBackslashesAndControlsAreEscapedAndTheRestKept)
{
    const struct {
        std::string_view text;
        const char* written;
    } cases[] = {
        {"", R"("")"},
        {"Старт", R"("Старт")"},
        {R"(a "b" c\d)", R"("a \"b\" c\\d")"},
        {"line\nnext\ttab", R"("line\u000anext\u0009tab")"},
        {std::string_view("\0\x1f\x7f", 3), "\"\\u0000\\u001f\x7f\""},  // DEL is no control JSON knows
        {"−5 → ×", R"("−5 → ×")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(jsonString(c.text), c.written) << c.text;
}

}  // namespace
}  // namespace zivoka
