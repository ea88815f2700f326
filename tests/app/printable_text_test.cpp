// SPDX-License-Identifier: MIT
// What the game echoes to a terminal: shown, never acted on.
#include "app/printable_text.h"

#include <gtest/gtest.h>

namespace zivoka {
namespace {

TEST(PrintableText, ControlCharactersAndBytesThatAreNotUtf8AreEscaped)
{
    const struct {
        const char* argument;
        const char* shown;
    } cases[] = {
        {"\x1b[2J", "\\e[2J"},
        {"a\x07" "b\tc\rd", "a\\x07b\\x09c\\x0dd"},
        {"\x7f", "\\x7f"},
        {"\xc2\x9b" "31m", "\\u009b31m"},  // the C1 introducer a terminal also acts on
        {"\x9b" "31m", "\\x9b31m"},          // the same byte alone, not UTF-8
        {"\xd0", "\\xd0"},                  // a character cut short
        {"-параметр", "-параметр"},
        {"a\\b «ё» \xc2\xa0€ 😀", "a\\b «ё» \xc2\xa0€ 😀"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printableText(c.argument), c.shown) << c.argument;
}

}  // namespace
}  // namespace zivoka
