// SPDX-License-Identifier: MIT
// Runs the window's tests inside a Qt application on the offscreen platform.
#include "ui/application.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

QtMessageHandler platformHandler = nullptr;

// The offscreen platform warns at every fixed-size window it shows; the
// warning says nothing about the game and would drown a failure's output.
void dropOffscreenNoise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    platformHandler(type, context, message);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef ZIVOKA_TEST_SCALE_FACTOR
    qputenv("QT_SCALE_FACTOR", ZIVOKA_TEST_SCALE_FACTOR);
#endif
    platformHandler = qInstallMessageHandler(dropOffscreenNoise);
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    zivoka::ui::setUpApplication(app);
    // Every test's window ends its program; the tests go on.
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
