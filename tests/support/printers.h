// SPDX-License-Identifier: MIT
// Readable test failures for the program's records.
#pragma once

#include "core/settings.h"

#include <ostream>

namespace zivoka {

inline void PrintTo(const Settings& s, std::ostream* out)
{
    *out << int(s.numberCount) << "/" << int(s.mulDivEnabled) << "/" << int(s.rootPowEnabled) << "/"
         << int(s.rangeIndex);
}

}  // namespace zivoka
