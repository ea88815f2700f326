// SPDX-License-Identifier: MIT
// Where a hint is searched for: here and now, or away from the interface on
// a surface that has threads. Its answer always comes back on the caller's
// thread, through found.
#pragma once

#include "core/hint_question.h"

#include <cstdint>
#include <functional>

namespace zivoka {

using HintFound = std::function<void(std::uint32_t search, const HintAnswer& answer)>;

class HintSearcher {
public:
    virtual ~HintSearcher() = default;
    virtual void search(std::uint32_t id, HintQuestion question, HintFound found) = 0;
};

// Searches at once, before it returns: the in-memory surface's, and the
// page's, which has no threads.
class SearchAtOnce : public HintSearcher {
public:
    void search(std::uint32_t id, HintQuestion question, HintFound found) override;
};

}  // namespace zivoka
