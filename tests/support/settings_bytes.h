// SPDX-License-Identifier: MIT
// The bytes values.dat must hold after a save over the bytes it held.
#pragma once

#include "core/settings.h"

#include <vector>

namespace zivoka::test {

// The old bytes with the four settings in their records, zero-filled up to
// the last of them where the file was shorter.
inline std::vector<unsigned char> savedOver(std::vector<unsigned char> bytes, const Settings& s)
{
    if (bytes.size() < 385)
        bytes.resize(385, 0);
    bytes[0] = s.numberCount;
    bytes[128] = s.mulDivEnabled;
    bytes[256] = s.rootPowEnabled;
    bytes[384] = s.rangeIndex;
    return bytes;
}

}  // namespace zivoka::test
