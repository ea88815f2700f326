// SPDX-License-Identifier: MIT
// An example's code: its four settings and the seed of its draws, which
// rebuild exactly the same example on any machine. "Z511-7K3M9QXA-2".
#pragma once

#include "settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zivoka {

struct ExampleCode {
    Settings settings;
    std::uint64_t seed = 0;  // below 2^40

    bool operator==(const ExampleCode&) const = default;
};

// "Z" and the settings (count 3-9 or A for 10, the operation groups as one
// digit, the range), the seed in eight characters of Crockford's base 32,
// and a check character.
std::string codeText(const ExampleCode& code);

// Reads a code as a person may type it: any case, spaces and dashes
// anywhere, O for 0 and I or L for 1. Empty when it is not a code or names
// settings outside their values.
std::optional<ExampleCode> parseCode(std::string_view text);

}  // namespace zivoka
