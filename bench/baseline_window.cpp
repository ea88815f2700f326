// SPDX-License-Identifier: MIT
// The yardstick for start-up: one fixed-size Qt Widgets window with one label.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("baseline"));
    window.setFixedSize(391, 432);
    QLabel label(QStringLiteral("Зивока"), &window);
    label.move(20, 20);
    window.show();
    return QApplication::exec();
}
