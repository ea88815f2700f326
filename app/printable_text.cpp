// SPDX-License-Identifier: MIT
// Text from outside written so that a terminal shows it and acts on none of it.
#include "printable_text.h"

namespace zivoka {

namespace {

// The length of the well-formed UTF-8 character at the start of text, 0 where there is none.
std::size_t utf8Length(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5                  ? 4
                                                                              : 0;
    if (length == 0 || length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    return length;
}

std::string hexEscape(unsigned value, int digits, const char* prefix)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = prefix;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += kHex[(value >> shift) & 0xF];
    return out;
}

}  // namespace

std::string printableText(std::string_view text)
{
    std::string out;
    while (!text.empty()) {
        const std::size_t length = utf8Length(text);
        const auto lead = static_cast<unsigned char>(text[0]);
        if (length == 0) {
            out += hexEscape(lead, 2, "\\x");  // not UTF-8: the byte itself
            text.remove_prefix(1);
            continue;
        }
        // A terminal acts on C0 and C1 controls and DEL: they are shown, never sent.
        const bool c1 = length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0;
        if (lead < 0x20 || lead == 0x7F)
            out += lead == '\x1b' ? std::string("\\e") : hexEscape(lead, 2, "\\x");
        else if (c1)
            out += hexEscape(static_cast<unsigned char>(text[1]), 4, "\\u");
        else
            out.append(text.substr(0, length));
        text.remove_prefix(length);
    }
    return out;
}

}  // namespace zivoka
