// SPDX-License-Identifier: MIT
// Writing a JSON string.
#include "json_text.h"

namespace zivoka {

// Builds the quoted string in one pass, byte by byte.
std::string jsonString(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes are negative and would pass for control characters
        // below.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace zivoka
