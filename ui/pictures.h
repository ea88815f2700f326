// SPDX-License-Identifier: MIT
// Every picture of the window, drawn from vectors at the screen's resolution
// so that it stays sharp at any scale.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace zivoka::ui {

inline constexpr QSize kPaperSize{409, 475};
inline constexpr QSize kTitleSize{296, 70};
inline constexpr QSize kToolbarIconSize{24, 24};
inline constexpr QSize kOperationIconSize{48, 48};

// An SVG from the program's resources at a logical size; the pixmap has
// dpr times as many pixels and says so through its device pixel ratio.
QPixmap svgPixmap(const QString& resource, QSize logicalSize, qreal dpr);
QIcon svgIcon(const QString& resource, QSize logicalSize, qreal dpr);

// Squared exercise-book paper: blue grid on grey-white, a margin line near the right edge.
QPixmap paperPixmap(qreal dpr);
// The game's name in marbled brown-grey letters with a black outline and a
// light-grey drop shadow, on a transparent background.
QPixmap titleArtwork(qreal dpr);
// The grey cube; only its 48-pixel image carries the three stones.
QIcon cubeIcon(qreal dpr);

}  // namespace zivoka::ui
