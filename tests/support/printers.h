// SPDX-License-Identifier: MIT
// Readable test names and failures for the program's records.
#pragma once

#include "core/hint_question.h"
#include "core/operation.h"
#include "core/settings.h"
#include "core/statistics.h"

#include <ostream>
#include <string>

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

inline void PrintTo(const HintAnswer& answer, std::ostream* out)
{
    *out << '"' << answer.text << "\" keep " << (answer.keepMoves ? std::to_string(*answer.keepMoves) : "none")
         << (answer.reachable ? ", reachable" : ", out of reach");
}

// As the statistics file writes it: "day 20819 7 0 31".
inline void PrintTo(const DayRecord& d, std::ostream* out)
{
    *out << "day " << d.day << " " << int(d.solved) << " " << (d.hinted ? 1 : 0) << " " << d.moves;
}

}  // namespace zivoka
