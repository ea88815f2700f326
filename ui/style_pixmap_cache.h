// SPDX-License-Identifier: MIT
// Pictures that the Fusion style reads from Qt's own resources, made ready
// ahead in Qt's pixmap cache.
#pragma once

#include <QString>

namespace zivoka::ui {

// Fusion draws a group box's frame from a PNG among Qt's resources, read the
// first time a frame is painted. Reading any image file through Qt has it
// load every image plugin it has (the SVG library and libjpeg with them), to
// ask whether one of them reads the format better: some 0.4 MiB, paid while
// the game panel is prepared. The build ships the frame's pixels instead,
// and they go into the cache under the name Fusion looks it up by, so the
// plugins are never loaded. Where the name does not match (another Qt),
// Fusion reads its PNG as before.
QString groupBoxFrameResource();
QString shippedGroupBoxFrameName();
// Call once the application exists; without a shipped frame it does nothing.
void primeGroupBoxFrame();

// The name under which QPixmap keeps a picture it read from a file.
QString pixmapCacheKey(const QString& file);

}  // namespace zivoka::ui
