// SPDX-License-Identifier: MIT
// Зивока in the browser: the data directory in the browser's storage, the
// program object on the web surface, and the doors the page's script uses.
#include "app/event_router.h"
#include "app/start_program.h"
#include "core/memory_surface.h"
#include "core/program.h"
#include "core/random_source.h"
#include "core/texts.h"
#include "web_surface.h"

#include <emscripten.h>
#include <unistd.h>

#include <memory>
#include <string>

namespace {

// The game's directory in the browser's storage, read in before the game starts.
constexpr const char* kStorage = "/zivoka";
// Where the game keeps its data when the browser refuses storage: a folder it
// cannot write, so that a save is reported as failed, as on the desktop.
constexpr const char* kNoStorage = "/zivoka-unsaved";

EM_ASYNC_JS(int, mountStorage, (const char* storage, const char* noStorage), {
    return await zivokaStorage.mount(UTF8ToString(storage), UTF8ToString(noStorage));
});
EM_ASYNC_JS(void, takeUpStoredFile, (const char* name), { await zivokaStorage.takeShared(UTF8ToString(name)); });
EM_ASYNC_JS(void, handBackStoredFile, (const char* name), { await zivokaStorage.handBackShared(UTF8ToString(name)); });

// The statistics in the browser's storage, which every tab of the page
// shares: one tab at a time adds its verdicts to what the others left.
class BrowserStorage : public zivoka::SharedFiles {
public:
    void takeUp(const std::string& name) override { takeUpStoredFile(name.c_str()); }
    void handBack(const std::string& name) override { handBackStoredFile(name.c_str()); }
};
EM_JS(void, attachPage, (void* game), { zivokaPage.attach(game); });

// The running game: it lives as long as the page.
struct WebGame {
    BrowserStorage storage;
    zivoka::web::WebSurface surface;
    zivoka::Program program{surface, std::make_unique<zivoka::ClockRandomSource>()};
    zivoka::EventRouter router{program};
};

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void zivoka_press(WebGame* game, const char* id)
{
    game->surface.press(id);
}

EMSCRIPTEN_KEEPALIVE void zivoka_command(WebGame* game, int command)
{
    game->surface.give(static_cast<zivoka::Command>(command));
}

// The browser compiles each function of the game on its first call: an
// example is dealt and played once on a surface of its own, out of sight,
// in the idle time after start, so that the player's first "Старт" pays for
// none of it. The player's game is only named again for the screen reader,
// as it is: that runs the page's side of the surface once.
EMSCRIPTEN_KEEPALIVE void zivoka_prepare(WebGame* game)
{
    game->surface.describeForScreenReaders();
    zivoka::MemorySurface surface;
    zivoka::Program program(surface, std::make_unique<zivoka::SeededRandomSource>(2004));
    zivoka::EventRouter router(program);
    surface.setEventHandler(&router);
    surface.click(zivoka::Control::Toolbar, 1);
    surface.click(zivoka::Control::SlotButton, 0);
    surface.click(zivoka::Control::SlotButton, 1);
    surface.click(zivoka::Control::OperationButton, 0);
}

}  // extern "C"

int main()
{
    const bool stored = mountStorage(kStorage, kNoStorage) != 0;
    if (chdir(stored ? kStorage : kNoStorage) != 0)
        return 1;
    auto* game = new WebGame;
    game->program.stateDir = stored ? kStorage : "";
    game->program.sharedFiles = &game->storage;
    if (!stored)
        game->program.statisticsProblem =
            zivoka::texts::fill(zivoka::texts::kStatisticsNotKept, {zivoka::texts::kNoBrowserStorage, zivoka::texts::kBrowserStorage});
    game->surface.setEventHandler(&game->router);
    game->surface.describeForScreenReaders();
    zivoka::startProgram(game->program);
    attachPage(game);
    return 0;
}
