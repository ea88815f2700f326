// SPDX-License-Identifier: MIT
// Readable test names and failures for the program's records.
#pragma once

#include "core/operation.h"
#include "core/settings.h"
#include "core/statistics.h"

#include <ostream>

namespace zivoka {

inline void PrintTo(const Settings& s, std::ostream* out)
{
    *out << int(s.numberCount) << "/" << int(s.mulDivEnabled) << "/" << int(s.rootPowEnabled) << "/"
         << int(s.rangeIndex);
}

inline void PrintTo(Operation operation, std::ostream* out)
{
    *out << infoOf(operation).name;
}

// As the statistics file writes it: "day 20819 7 0 31".
inline void PrintTo(const DayRecord& d, std::ostream* out)
{
    *out << "day " << d.day << " " << int(d.solved) << " " << (d.hinted ? 1 : 0) << " " << d.moves;
}

}  // namespace zivoka
