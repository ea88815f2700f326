// SPDX-License-Identifier: MIT
// Build-time helper: the outline of the game's name as a vector path, so the
// title artwork is drawn without loading a font at start-up.
//   title_path_tool OUTPUT_FILE
#include <QDataStream>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPainterPath>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: title_path_tool OUTPUT_FILE\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setBold(true);
    font.setPointSize(48);
    QPainterPath path;
    path.addText(0, 0, font, QStringLiteral("Зивока"));
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    QDataStream stream(&out);
    stream.setVersion(QDataStream::Qt_6_4);
    stream << path;
    return stream.status() == QDataStream::Ok ? 0 : 1;
}
