// SPDX-License-Identifier: MIT
// Every picture of the window, drawn from vectors at the screen's resolution
// so that it stays sharp at any scale.
#pragma once

#include "core/layout.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <string>
#include <vector>

namespace zivoka::ui {

inline constexpr QSize kPaperSize{layout::kPaper.width, layout::kPaper.height};
inline constexpr QSize kTitleSize{296, 70};
inline constexpr QSize kToolbarIconSize{layout::kToolbarIconPixels, layout::kToolbarIconPixels};
inline constexpr QSize kOperationIconSize{layout::kOperationIconPixels, layout::kOperationIconPixels};

// The scale the pictures are drawn at, from the screen's: held between a
// quarter and eight times, one where it is no number, whatever
// QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS said, so that no picture's size
// ever leaves what an int holds.
qreal drawingScale(qreal screenScale);

inline QColor colourOf(layout::Colour colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

// An SVG from the program's resources at a logical size; the pixmap has
// dpr times as many pixels and says so through its device pixel ratio.
// At the scales the game ships pictures for, the picture drawn at build time
// is taken, so that no SVG is decoded while the game starts; at any other
// scale it is drawn from the SVG.
QPixmap svgPixmap(const QString& resource, QSize logicalSize, qreal dpr);
QIcon svgIcon(const QString& resource, QSize logicalSize, qreal dpr);
// The same, always drawn from the SVG: what the build draws ahead.
QPixmap drawSvg(const QString& resource, QSize logicalSize, qreal dpr);

// The scales the game ships pictures for, drawn at build time.
inline constexpr qreal kShippedScales[] = {1.0, 2.0};

struct ShippedPicture {
    std::string resource;  // ":/logo.svg"
    QSize size;
};
// Every SVG picture the window shows, at the size it shows it.
const std::vector<ShippedPicture>& shippedPictures();
// Where the build keeps a picture drawn ahead: "logo.svg-282x59@2x.argb".
QString shippedName(const QString& resource, QSize logicalSize, qreal dpr);
// The picture as the build ships it: its size, then its premultiplied ARGB pixels.
bool writeShipped(const QImage& picture, const QString& path);

// A picture the build drew, by its name, read in place; null where the
// build drew none.
QImage shippedImage(const QString& name);

// The intro screen as the build drew it (the paper, its lines, pictures and
// captions) at that scale, or a null pixmap where the build drew none.
// It is read in place, from the program's own bytes: the window keeps no copy.
QImage shippedIntro(qreal dpr);
QString shippedIntroName(qreal dpr);

// Squared exercise-book paper: blue grid on grey-white, a margin line near the right edge.
QPixmap paperPixmap(qreal dpr);
// The game's name in marbled brown-grey letters with a black outline and a
// light-grey drop shadow, on a transparent background.
// As the build drew it where it did, else drawn now.
QPixmap titleArtwork(qreal dpr);
QPixmap drawTitleArtwork(qreal dpr);
QString shippedTitleName(qreal dpr);
// The grey cube; only its 48-pixel image carries the three stones.
QIcon cubeIcon(qreal dpr);

}  // namespace zivoka::ui
