// SPDX-License-Identifier: MIT
// Example codes.
#include "example_code.h"

#include "random_source.h"

#include <array>
#include <cctype>

namespace zivoka {

namespace {

constexpr std::string_view kDigits = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";  // Crockford's base 32
constexpr int kSeedCharacters = 8;

// The count as one character: 3 to 9, A for 10.
char countCharacter(int count)
{
    return count == 10 ? 'A' : static_cast<char>('0' + count);
}

std::optional<int> countOf(char c)
{
    if (c == 'A')
        return 10;
    if (c >= '3' && c <= '9')
        return c - '0';
    return std::nullopt;
}

// The letters people confuse with digits, taken as those digits.
char asTypedDigit(char c)
{
    if (c == 'O')
        return '0';
    if (c == 'I' || c == 'L')
        return '1';
    return c;
}

// Where a character stands in the base-32 alphabet.
std::optional<int> digitValue(char c)
{
    const auto at = kDigits.find(c);
    return at == std::string_view::npos ? std::nullopt : std::optional<int>(static_cast<int>(at));
}

// Catches a mistyped or swapped character: each position weighs differently.
char checkCharacter(std::string_view body)
{
    unsigned sum = 0;
    unsigned weight = 1;
    for (char c : body) {
        sum += weight * static_cast<unsigned char>(c);
        weight = weight % 31 + 2;
    }
    return kDigits[sum % kDigits.size()];
}

std::string settingsPart(const Settings& s)
{
    return {'Z', countCharacter(s.numberCount), static_cast<char>('0' + s.mulDivEnabled + 2 * s.rootPowEnabled),
            static_cast<char>('0' + s.rangeIndex)};
}

std::string seedPart(std::uint64_t seed)
{
    std::string text(kSeedCharacters, '0');
    for (int i = kSeedCharacters - 1; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = kDigits[seed & 31];
        seed >>= 5;
    }
    return text;
}

// The code's characters without spaces and dashes, upper case, with O, I
// and L read as the digits they look like everywhere after the leading Z:
// no settings character is a letter but A, and base 32 has no O, I or L.
std::string compact(std::string_view text)
{
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '-' && c != '\t' && c != '\n' && c != '\r') {
            const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            out += out.empty() ? upper : asTypedDigit(upper);
        }
    return out;
}

std::optional<Settings> parseSettings(std::string_view part)
{
    const auto count = countOf(part[1]);
    const int groups = part[2] - '0';
    const int range = part[3] - '0';
    if (part[0] != 'Z' || !count || groups < 0 || groups > 3 || range < 0 || range >= kRangeCount)
        return std::nullopt;
    return Settings{static_cast<std::uint8_t>(*count), static_cast<std::uint8_t>(groups & 1),
                    static_cast<std::uint8_t>(groups >> 1), static_cast<std::uint8_t>(range)};
}

}  // namespace

std::string codeText(const ExampleCode& code)
{
    const std::string settings = settingsPart(code.settings);
    const std::string seed = seedPart(code.seed & kExampleSeedMask);
    return settings + "-" + seed + "-" + checkCharacter(settings + seed);
}

std::optional<ExampleCode> parseCode(std::string_view text)
{
    const std::string body = compact(text);
    constexpr std::size_t kLength = 4 + kSeedCharacters + 1;
    if (body.size() != kLength)
        return std::nullopt;
    const auto settings = parseSettings(std::string_view(body).substr(0, 4));
    if (!settings)
        return std::nullopt;
    std::uint64_t seed = 0;
    std::string canonical = body.substr(0, 4);
    for (std::size_t i = 4; i < 4 + kSeedCharacters; ++i) {
        const auto digit = digitValue(body[i]);
        if (!digit)
            return std::nullopt;
        seed = seed << 5 | static_cast<std::uint64_t>(*digit);
        canonical += kDigits[static_cast<std::size_t>(*digit)];
    }
    const auto check = digitValue(body.back());
    if (!check || kDigits[static_cast<std::size_t>(*check)] != checkCharacter(canonical))
        return std::nullopt;
    return ExampleCode{*settings, seed};
}

}  // namespace zivoka
