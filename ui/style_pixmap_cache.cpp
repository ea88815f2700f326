// SPDX-License-Identifier: MIT
// Pictures that the Fusion style reads from Qt's own resources, made ready ahead.
#include "style_pixmap_cache.h"

#include "pictures.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPixmap>
#include <QPixmapCache>

#include <cstddef>
#include <cstdint>

namespace zivoka::ui {

namespace {

// Qt writes each number of the key byte by byte in memory order, the low
// hexadecimal digit of each byte first.
template <class Number>
QString keyDigits(Number value)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    QString digits;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (std::size_t i = 0; i < sizeof value; ++i) {
        digits += QLatin1Char(kDigits[bytes[i] & 0xf]);
        digits += QLatin1Char(kDigits[bytes[i] >> 4]);
    }
    return digits;
}

}  // namespace

QString groupBoxFrameResource()
{
    return QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
}

QString shippedGroupBoxFrameName()
{
    return QStringLiteral("fusion_groupbox.argb");
}

QString pixmapCacheKey(const QString& file)
{
    const QFileInfo info(file);
    constexpr std::uint32_t kPlainPixmap = 0;
    return QStringLiteral("qt_pixmap") + info.absoluteFilePath() +
           keyDigits(static_cast<std::uint32_t>(info.lastModified().toSecsSinceEpoch())) +
           keyDigits(static_cast<std::uint64_t>(info.size())) + keyDigits(kPlainPixmap);
}

void primeGroupBoxFrame()
{
    const QImage frame = shippedImage(shippedGroupBoxFrameName());
    if (!frame.isNull())
        QPixmapCache::insert(pixmapCacheKey(groupBoxFrameResource()), QPixmap::fromImage(frame));
}

}  // namespace zivoka::ui
