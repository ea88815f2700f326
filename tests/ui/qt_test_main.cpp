// SPDX-License-Identifier: MIT
// Runs the window's tests inside a Qt application on the offscreen platform.
#include "ui/application.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef ZIVOKA_TEST_SCALE_FACTOR
    qputenv("QT_SCALE_FACTOR", ZIVOKA_TEST_SCALE_FACTOR);
#endif
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    zivoka::ui::setUpApplication(app);
    // Every test's window ends its program; the tests go on.
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
