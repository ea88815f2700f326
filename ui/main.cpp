// SPDX-License-Identifier: MIT
// Зивока: the window, the program object and the event loop.
#include "app/event_router.h"
#include "app/start_program.h"
#include "application.h"
#include "core/program.h"
#include "core/random_source.h"
#include "form1.h"
#include "window_surface.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    zivoka::ui::declineDesktopTheme();
    QApplication app(argc, argv);
    zivoka::ui::setUpApplication(app);
    zivoka::ui::Form1 window;
    zivoka::ui::WindowSurface surface(window);
    zivoka::Program program(surface, std::make_unique<zivoka::ClockRandomSource>());
    zivoka::EventRouter router(program);
    surface.setEventHandler(&router);
    zivoka::startProgram(program);
    return QApplication::exec();
}
