// SPDX-License-Identifier: MIT
// The page's hint search: handed as text to the page's worker, which runs the
// same game code on a thread of its own; the answer comes back through the
// page's door and goes to the search that asked for it.
#pragma once

#include "app/hint_searcher.h"

#include <map>
#include <string_view>

namespace zivoka::web {

class WebSearcher : public HintSearcher {
public:
    void search(std::uint32_t id, HintQuestion question, HintFound found) override;
    // The worker's answer to search id; nothing where the text is no answer.
    void deliver(std::uint32_t id, std::string_view answer);

private:
    std::map<std::uint32_t, HintFound> waiting_;
};

}  // namespace zivoka::web
