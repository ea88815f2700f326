// SPDX-License-Identifier: MIT
// The statistics file's text: the record written as each version of the file
// writes it, and read back from any of them.
#pragma once

#include "core/statistics.h"

#include <string>

namespace zivoka {

// The file's text, and the statistics a text holds: every whole line that
// reads as a count's record, zeros for the others and for a text that is not
// a statistics file at all.
std::string statisticsText(const Statistics& statistics);
Statistics parseStatistics(const std::string& text);
// The record as the first version of the file wrote it, without the wins on
// a second try: a file of that version is read, and written over with no loss.
std::string firstVersionText(const Statistics& statistics);
// The second version's, without the days.
std::string secondVersionText(const Statistics& statistics);
// The third version's, without a day's solutions shown and second tries.
std::string thirdVersionText(const Statistics& statistics);

}  // namespace zivoka
