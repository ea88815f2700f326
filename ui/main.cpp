// SPDX-License-Identifier: MIT
// Зивока: the command line, the window, the program object and the event loop.
#include "app/command_line.h"
#include "app/event_router.h"
#include "app/start_program.h"
#include "app/user_directories.h"
#include "application.h"
#include "core/program.h"
#include "core/random_source.h"
#include "game_window.h"
#include "hint_thread.h"
#include "window_surface.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// What the command line asks for other than the game: the exit status, or none to play.
std::optional<int> answerCommandLine(const zivoka::CommandLine& commandLine)
{
    using Action = zivoka::CommandLine::Action;
    switch (commandLine.action) {
    case Action::ShowHelp: std::fputs(zivoka::helpText().c_str(), stdout); return 0;
    case Action::ShowVersion: std::fputs(zivoka::versionText().c_str(), stdout); return 0;
    case Action::Refuse: std::fputs(zivoka::refusalText(commandLine).c_str(), stderr); return 2;
    case Action::Play: break;
    }
    return std::nullopt;
}

void enterConfigDirectory()
{
    if (const auto failure = zivoka::enterConfigDirectory(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")))
        std::fprintf(stderr, "zivoka: каталог настроек недоступен (%s); настройки — в текущем каталоге\n",
                     failure->c_str());
}

}  // namespace

int main(int argc, char* argv[])
{
    const zivoka::CommandLine commandLine = zivoka::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto status = answerCommandLine(commandLine))
        return *status;
    if (commandLine.inConfigDirectory)
        enterConfigDirectory();

    zivoka::ui::declineDesktopTheme();
    // Qt is given the program's name only: none of its own options (-reverse,
    // -style, -platform …) reach it from the command line; its environment
    // variables still do.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    zivoka::ui::sayWhyWhenNoWindowCanOpen();
    QApplication app(qtArgc, qtArgv);
    zivoka::ui::endSayingWhy();
    zivoka::ui::setUpApplication(app);

    zivoka::ui::GameWindow window;
    zivoka::ui::WindowSurface surface(window);
    zivoka::Program program(std::make_unique<zivoka::FreshRandomSource>());
    zivoka::keepStatisticsInStateDirectory(program, std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
    zivoka::ui::ThreadSearcher searcher(&window);
    zivoka::EventRouter router(program, surface, &searcher);
    zivoka::ui::closeOnTerminationSignals(window);
    router.start();
    return QApplication::exec();
}
