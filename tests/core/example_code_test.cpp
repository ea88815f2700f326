// SPDX-License-Identifier: MIT
// Example codes: written, read back as people type them, and refused when malformed.
#include "core/example_code.h"

#include "support/printers.h"

#include <gtest/gtest.h>

namespace zivoka {
namespace {

// Writes codes with codeText and reads them back with parseCode: as written, as people type them,
// and damaged. A code is 15 characters: Z, one character each for count, groups and range, a dash,
// eight for the seed, a dash and a check character. Reading gives an optional, so a refused code
// compares unequal to every real one and equal to std::nullopt.
TEST(ExampleCode, EverySettingAndSeedReadsBackFromItsText)
{
    // 8 counts, 4 group choices, 3 ranges and 4 seeds make 384 codes. The largest seed, 2^40 - 1,
    // has all 40 bits set.
    for (std::uint8_t count = 3; count <= 10; ++count)
        for (std::uint8_t flags = 0; flags < 4; ++flags)
            for (std::uint8_t range = 0; range < 3; ++range)
                for (std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{0x123456789A}, (std::uint64_t{1} << 40) - 1}) {
                    // Bit 0 of flags is the first group and bit 1 the second: 2 gives 0 and 1, 3
                    // gives both.
                    const ExampleCode code{{count, static_cast<std::uint8_t>(flags & 1), static_cast<std::uint8_t>(flags >> 1), range}, seed};
                    const std::string text = codeText(code);
                    EXPECT_EQ(text.size(), 15u) << text;
                    EXPECT_EQ(parseCode(text), code) << text;
                }
}

TEST(ExampleCode, IsReadAsAPersonTypesIt)
{
    const ExampleCode code{{5, 1, 0, 1}, 0x0F0F0F0F0F};
    const std::string text = codeText(code);
    std::string lower = text;
    // std::tolower is defined only for values of unsigned char and EOF, so a char that may be
    // negative is cast first.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(parseCode(lower), code);
    EXPECT_EQ(parseCode("  " + text + "\n"), code);
    std::string spaced;
    // Leaves out the dashes and puts a space after each character, as in "Z 5 0 1 0", so neither
    // grouping nor spacing may matter to the reader.
    for (char c : text)
        if (c != '-')
            spaced += std::string(1, c) + " ";
    EXPECT_EQ(parseCode(spaced), code);
}

// Every 0 typed as O and every 1 as I or L, in either case.
std::string typedWithLetters(std::string text, char forZero, char forOne)
{
    // Both replacements are made in one pass, so a letter just put in is never looked at again.
    for (char& c : text)
        c = c == '0' ? forZero : c == '1' ? forOne : c;
    return text;
}

TEST(ExampleCode, OIAndLAreReadAsDigitsInEveryPosition)
{
    // Codes with a 0 or a 1 in each place: the settings' groups and range,
    // the seed, and the check character.
    ASSERT_TRUE(parseCode("Z501-00000C1S-3"));
    // Dereferencing an empty optional is undefined, so the assertion above has to come first.
    std::vector<ExampleCode> codes = {*parseCode("Z501-00000C1S-3"), {{10, 1, 0, 0}, 1}, {{3, 0, 0, 0}, 0}};
    for (const char check : {'0', '1'}) {
        ExampleCode code{{4, 1, 0, 1}, 0x1010};
        // The check character depends on the seed, so counting the seed up finds a code that ends
        // in the wanted digit.
        while (codeText(code).back() != check)
            ++code.seed;
        codes.push_back(code);
    }
    // Two refused codes would also compare equal; the assertion at the top rules that out.
    EXPECT_EQ(parseCode("Z5O1-00000C1S-3"), parseCode("Z501-00000C1S-3")) << "the settings' characters too";
    for (const ExampleCode& code : codes) {
        const std::string text = codeText(code);
        for (const auto& [zero, one] : {std::pair{'O', 'I'}, std::pair{'o', 'l'}, std::pair{'O', 'L'}, std::pair{'o', 'i'}})
            EXPECT_EQ(parseCode(typedWithLetters(text, zero, one)), code) << typedWithLetters(text, zero, one);
    }
}

TEST(ExampleCode, MalformedCodesAreRefused)
{
    const std::string good = codeText({{5, 1, 0, 1}, 42});
    std::string typo = good;
    // Index 6 is the second character of the seed. Choosing between 1 and 2 makes sure that it
    // really changes.
    typo[6] = typo[6] == '1' ? '2' : '1';
    std::string swapped = good;
    std::size_t at = 5;
    // Swapping two equal characters would leave the code good, so this moves on from the seed's
    // first character to the first pair that differs.
    while (swapped[at] == swapped[at + 1])
        ++at;
    std::swap(swapped[at], swapped[at + 1]);
    // The replaced prefixes go one past the top of a setting: B is eleven, 4 is past the two
    // groups' 3, and 3 is past the last range, 2. text is a std::string so that the NUL case keeps
    // its full length.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"a word", "пример"},
        {"too short", good.substr(0, good.size() - 1)},
        {"too long", good + "0"},
        {"one character mistyped", typo},
        {"two characters swapped", swapped},
        {"no Z", "Y" + good.substr(1)},
        {"count of two", codeText({{2, 1, 0, 1}, 42})},
        {"count of eleven", "ZB" + good.substr(2)},
        {"groups beyond both", "Z54" + good.substr(3)},
        {"range of three", "Z513" + good.substr(4)},
        {"a letter outside the alphabet", good.substr(0, 5) + "U" + good.substr(6)},
        {"a NUL inside", good.substr(0, 6) + std::string(1, '\0') + good.substr(7)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseCode(c.text), std::nullopt) << c.name << ": " << c.text;
}

}  // namespace
}  // namespace zivoka
