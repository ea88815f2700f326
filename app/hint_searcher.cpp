// SPDX-License-Identifier: MIT
// The search for a hint, here and now.
#include "hint_searcher.h"

#include "engine/hint.h"

namespace zivoka {

void SearchAtOnce::search(std::uint32_t id, HintQuestion question, HintFound found)
{
    found(id, answerHint(question));
}

}  // namespace zivoka
