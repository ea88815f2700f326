// SPDX-License-Identifier: MIT
// Зивока: the window, the program object and the event loop.
#include "application.h"
#include "form1.h"
#include "navigation.h"
#include "core/program.h"
#include "core/random_source.h"
#include "core/start_program.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    zivoka::ui::declineDesktopTheme();
    QApplication app(argc, argv);
    zivoka::ui::setUpApplication(app);
    zivoka::ui::Form1 window;
    zivoka::Program program(window, std::make_unique<zivoka::ClockRandomSource>());
    zivoka::EventRouter router(program);
    window.setEventHandler(&router);
    zivoka::startProgram(program);
    return QApplication::exec();
}
