// SPDX-License-Identifier: MIT
// Зивока in the browser: the data directory in the browser's storage, the
// program object on the web surface, and the doors the page's script uses.
#include "app/event_router.h"
#include "app/hint_text.h"
#include "app/view_json.h"
#include "engine/hint.h"
#include "core/keys.h"
#include "core/memory_surface.h"
#include "core/program.h"
#include "core/random_source.h"
#include "core/texts.h"
#include "storage_folder.h"
#include "web_searcher.h"
#include "web_surface.h"

#include <emscripten.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace {

using zivoka::web::kNoStorageFolder;
using zivoka::web::kStorageFolder;

EM_ASYNC_JS(int, mountStorage, (const char* storage, const char* noStorage), {
    return await zivokaStorage.mount(UTF8ToString(storage), UTF8ToString(noStorage));
});
EM_ASYNC_JS(int, takeUpStoredFile, (const char* name), {
    return (await zivokaStorage.takeShared(UTF8ToString(name))) ? 1 : 0;
});
EM_ASYNC_JS(int, handBackStoredFile, (const char* name), {
    return (await zivokaStorage.handBackShared(UTF8ToString(name))) ? 1 : 0;
});
// A look that waits on nothing, so that a lone tab's box waits on no storage.
EM_JS(int, storedFileChangedElsewhere, (const char* name), {
    return zivokaStorage.changedElsewhere(UTF8ToString(name)) ? 1 : 0;
});

// The statistics and values.dat in the browser's storage, which every tab of
// the page shares: one tab at a time adds its verdicts to what the others
// left, only once its copy is what the storage holds, and a file is saved
// once it is there.
class BrowserStorage : public zivoka::SharedFiles {
public:
    bool takeUp(const std::string& name) override { return takeUpStoredFile(name.c_str()) != 0; }
    bool changedElsewhere(const std::string& name) override { return storedFileChangedElsewhere(name.c_str()) != 0; }
    bool handBack(const std::string& name) override { return handBackStoredFile(name.c_str()) != 0; }
};
EM_JS(void, attachPage, (void* game), { zivokaPage.attach(game); });

// The running game: it lives as long as the page.
struct WebGame {
    BrowserStorage storage;
    zivoka::web::WebSurface surface;
    zivoka::web::WebSearcher searcher;
    zivoka::Program program{std::make_unique<zivoka::FreshRandomSource>()};
    zivoka::EventRouter router{program, surface, &searcher};
};

char* copied(const std::string& text)
{
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}


}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void zivoka_press(WebGame* game, const char* id)
{
    game->surface.press(id);
}

EMSCRIPTEN_KEEPALIVE void zivoka_key(WebGame* game, const char* id)
{
    game->surface.pressKey(id);
}

EMSCRIPTEN_KEEPALIVE void zivoka_change(WebGame* game, const char* id, int value)
{
    game->surface.change(id, value);
}

// The command by its name in the key table, the clipboard's text with it; a
// name the table does not hold is no command.
EMSCRIPTEN_KEEPALIVE void zivoka_command(WebGame* game, const char* name, const char* clipboard)
{
    if (const auto command = zivoka::keys::commandNamed(name != nullptr ? name : ""))
        game->surface.give(*command, clipboard != nullptr ? clipboard : "");
}

// The answer to question prompt: the button, and the text typed, or none where the player cancelled.
EMSCRIPTEN_KEEPALIVE void zivoka_answer(WebGame* game, unsigned prompt, int button, const char* text)
{
    std::optional<std::string> typed;
    if (text != nullptr)
        typed = text;
    game->surface.answer(prompt, button, std::move(typed));
}

// The view the game shows now, as JSON, for the page's tests; the caller frees it.
EMSCRIPTEN_KEEPALIVE char* zivoka_view(WebGame* game)
{
    return copied(zivoka::viewJson(game->router.view()));
}

// Escape: the hint searched for is no longer wanted.
EMSCRIPTEN_KEEPALIVE void zivoka_cancel(WebGame* game)
{
    game->surface.cancel();
}

// The worker's answer to hint search id.
EMSCRIPTEN_KEEPALIVE void zivoka_hint_found(WebGame* game, unsigned id, const char* answer)
{
    game->searcher.deliver(id, answer);
}

// The answer to a hint's question, both as text: what the page's worker runs,
// on its own copy of the game's code. The caller frees it; a text that is no
// question gets none.
EMSCRIPTEN_KEEPALIVE char* zivoka_hint_answer(const char* question)
{
    const auto read = zivoka::questionFromText(question);
    return read ? copied(zivoka::answerText(zivoka::answerHint(*read))) : nullptr;
}

// The browser compiles each function of the game on its first call: an
// example is dealt and played once on a surface of its own, out of sight,
// in the idle time after start, so that the player's first "Старт" pays for
// none of it.
EMSCRIPTEN_KEEPALIVE void zivoka_prepare(WebGame*)
{
    zivoka::MemorySurface surface;
    zivoka::Program program(std::make_unique<zivoka::SeededRandomSource>(2004));
    zivoka::EventRouter router(program, surface);
    router.redraw();
    surface.click(zivoka::Control::Toolbar, 1);
    surface.click(zivoka::Control::SlotButton, 0);
    surface.click(zivoka::Control::SlotButton, 1);
    surface.click(zivoka::Control::OperationButton, 0);
}

}  // extern "C"

int main()
{
    const bool stored = mountStorage(kStorageFolder, kNoStorageFolder) != 0;
    if (chdir(stored ? kStorageFolder : kNoStorageFolder) != 0)
        return 1;
    auto* game = new WebGame;
    game->program.stateDir = stored ? kStorageFolder : "";
    game->program.sharedFiles = &game->storage;
    if (!stored)
        game->program.statisticsProblem =
            zivoka::texts::fill(zivoka::texts::kStatisticsNotKept, {zivoka::texts::kNoBrowserStorage, zivoka::texts::kBrowserStorage});
    game->router.start();
    attachPage(game);
    return 0;
}
