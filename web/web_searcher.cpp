// SPDX-License-Identifier: MIT
// The page's hint search, through its worker.
#include "web_searcher.h"

#include "app/hint_text.h"

#include <emscripten.h>

#include <string>
#include <utility>

namespace zivoka::web {

namespace {

EM_JS(void, pageSearch, (unsigned id, const char* question), { zivokaHints.search(id, UTF8ToString(question)); });

}  // namespace

void WebSearcher::search(std::uint32_t id, HintQuestion question, HintFound found)
{
    // Stored before the page is asked, so the answer finds its callback; an id used again replaces
    // the one waiting.
    waiting_[id] = std::move(found);
    pageSearch(id, questionText(question).c_str());
}

void WebSearcher::deliver(std::uint32_t id, std::string_view answer)
{
    const auto waiting = waiting_.find(id);
    if (waiting == waiting_.end())
        return;
    // Taken out before the call, so found may itself start a search and change waiting_.
    const HintFound found = std::move(waiting->second);
    waiting_.erase(waiting);
    // Text that can't be read still uses up the entry: found isn't called.
    if (const auto read = answerFromText(answer))
        found(id, *read);
}

}  // namespace zivoka::web
