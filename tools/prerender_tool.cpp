// SPDX-License-Identifier: MIT
// Build-time helper: draws ahead what never changes, at one of the scales
// the game ships pictures for, so that the game decodes no SVG and draws no
// text before its first frame: the intro screen on its paper, and every SVG
// picture the window shows at the size it shows it.
//   QT_SCALE_FACTOR=S prerender_tool OUTPUT_DIR S     draws everything at scale S (and intro-S.png)
//   QT_SCALE_FACTOR=S prerender_tool OUTPUT_DIR S page
//                                                     only the browser page's pictures with words
//   prerender_tool OUTPUT_DIR qrc                     lists what was drawn as a resource file
#include "app/render_view.h"
#include "core/program.h"
#include "ui/application.h"
#include "ui/game_window.h"
#include "ui/pictures.h"
#include "ui/style_pixmap_cache.h"
#include "ui/toolbar.h"
#include "ui/window_surface.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTextStream>

#include <cstdio>

namespace {

using namespace zivoka;

bool writeResourceList(const QDir& out)
{
    QFile qrc(out.filePath(QStringLiteral("shipped.qrc")));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream text(&qrc);
    text << "<RCC>\n  <qresource prefix=\"/shipped\">\n";
    for (const QString& name : out.entryList({QStringLiteral("*.argb")}, QDir::Files, QDir::Name))
        text << "    <file>" << name << "</file>\n";
    text << "  </qresource>\n</RCC>\n";
    return text.status() == QTextStream::Ok;
}

// A picture with words in it, as the window draws it, for the browser page:
// a browser would set its words in another font than Qt does.
bool savePictureWithWords(const QString& resource, const QImage& drawn, const QDir& out, qreal dpr)
{
    QFile svg(resource);
    if (!svg.open(QIODevice::ReadOnly) || !svg.readAll().contains("<text"))
        return true;
    const QString stem = resource.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
    return drawn.save(out.filePath(QStringLiteral("%1-%2.png").arg(stem).arg(qRound(dpr))));
}

// The intro screen with the toolbar at rest, for the window and, as a PNG,
// for the browser page (which draws its own toolbar over it).
bool drawIntro(const QDir& out, qreal dpr)
{
    ui::GameWindow window;
    ui::WindowSurface surface(window);
    surface.apply(renderView(Program(nullptr)));
    window.show();
    const QImage intro = window.grab().toImage();
    return ui::writeShipped(intro, out.filePath(ui::shippedIntroName(dpr))) &&
           intro.save(out.filePath(QStringLiteral("intro-%1.png").arg(qRound(dpr))));
}

// The page's icons for a phone's home screen, which takes no SVG: the cube
// on its own at 192 and 512 px; on the board's colour for the launchers that
// cut an icon to their own shape (its middle four fifths are kept, so the
// cube takes three fifths) and for iOS, which shows no transparency.
bool drawAppIcons(const QDir& out)
{
    const QString cube = QStringLiteral(":/cube.svg");
    bool written = true;
    for (int size : {192, 512})
        written &= ui::svgPixmap(cube, QSize(size, size), 1.0).save(out.filePath(QStringLiteral("app-icon-%1.png").arg(size)));
    const auto onTheBoard = [&](int size, qreal share, const QString& name) {
        QImage icon(size, size, QImage::Format_RGB32);
        icon.fill(QColor(0xd4, 0xd0, 0xc8));
        QPainter painter(&icon);
        const int side = qRound(size * share);
        painter.drawPixmap((size - side) / 2, (size - side) / 2, ui::svgPixmap(cube, QSize(side, side), 1.0));
        painter.end();
        return icon.save(out.filePath(name));
    };
    written &= onTheBoard(512, 0.6, QStringLiteral("app-icon-maskable-512.png"));
    written &= onTheBoard(180, 0.8, QStringLiteral("apple-touch-icon.png"));
    return written;
}

// Every SVG picture at the size the window shows it: for the window where
// asked, and for the page where it has words in it.
bool drawPictures(const QDir& out, qreal dpr, bool forTheWindow)
{
    bool written = true;
    for (const ui::ShippedPicture& picture : ui::shippedPictures()) {
        const QString resource = QString::fromStdString(picture.resource);
        // A picture the tables name but the assets lack fails the build, not the window.
        if (!QFile::exists(resource)) {
            std::fprintf(stderr, "prerender_tool: no picture %s in the assets\n", picture.resource.c_str());
            return false;
        }
        const QImage drawn = ui::drawSvg(resource, picture.size, dpr).toImage();
        if (forTheWindow)
            written &= ui::writeShipped(drawn, out.filePath(ui::shippedName(resource, picture.size, dpr)));
        written &= savePictureWithWords(resource, drawn, out, dpr);
    }
    return written;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3 && !(argc == 4 && QString::fromLatin1(argv[3]) == QLatin1String("page"))) {
        std::fprintf(stderr, "usage: prerender_tool OUTPUT_DIR SCALE [page] | OUTPUT_DIR qrc\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::setUpApplication(app);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (QString::fromLatin1(argv[2]) == QLatin1String("qrc"))
        return writeResourceList(out) ? 0 : 1;

    const qreal dpr = QString::fromLatin1(argv[2]).toDouble();
    if (qAbs(app.devicePixelRatio() - dpr) > 0.01) {
        std::fprintf(stderr, "prerender_tool: run with QT_SCALE_FACTOR=%s\n", argv[2]);
        return 2;
    }
    // A phone's screen three times as fine as the board: the page's pictures
    // with words only, which the window does not ship.
    if (argc == 4)
        return drawPictures(out, dpr, false) ? 0 : 1;
    // Qt's frame is one picture at every scale; the build reads it here,
    // where loading Qt's image plugins costs the player nothing.
    bool written = ui::writeShipped(QImage(ui::groupBoxFrameResource()), out.filePath(ui::shippedGroupBoxFrameName())) &&
                   drawIntro(out, dpr) &&
                   ui::writeShipped(ui::drawTitleArtwork(dpr).toImage(), out.filePath(ui::shippedTitleName(dpr)));
    if (qAbs(dpr - 1.0) < 0.01)
        written &= drawAppIcons(out);
    return written && drawPictures(out, dpr, true) ? 0 : 1;
}
