// SPDX-License-Identifier: MIT
// The window's pictures.
#include "pictures.h"

#include "core/operation.h"

#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QImageReader>
#include <QResource>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace zivoka::ui {

namespace {

// The pixmap has logicalSize times dpr pixels, rounded to whole ones: 24 by 24 at 1.25 gives 30 by
// 30. The fill is needed because a new pixmap's contents are undefined.
QPixmap transparentPixmap(QSize logicalSize, qreal dpr)
{
    QPixmap pixmap(logicalSize * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A repeatable hash of a lattice point to [0, 1), for the marble's noise.
double latticeNoise(int x, int y)
{
    // The arithmetic is unsigned so that it wraps instead of overflowing, and negative coordinates
    // convert to well-defined values too.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // The low 16 bits give 0 to 65535, so the quotient stays below 1.
    return static_cast<double>((h ^ (h >> 16)) & 0xFFFFu) / 65536.0;
}

// Blends the four lattice points round (x, y), first along x on the rows above and below, then
// along y between the two. floor, unlike a plain cast, rounds negative coordinates down as well,
// so fx and fy stay in [0, 1).
double smoothNoise(double x, double y)
{
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0;
    const double fy = y - y0;
    // The weight 3f² - 2f³ is flat at both ends, so neighbouring cells meet without a crease: a
    // fraction of 0.25 weighs about 0.156, and 0.5 weighs 0.5.
    const double sx = fx * fx * (3 - 2 * fx);
    const double sy = fy * fy * (3 - 2 * fy);
    const double top = latticeNoise(x0, y0) + sx * (latticeNoise(x0 + 1, y0) - latticeNoise(x0, y0));
    const double bottom = latticeNoise(x0, y0 + 1) + sx * (latticeNoise(x0 + 1, y0 + 1) - latticeNoise(x0, y0 + 1));
    return top + sy * (bottom - top);
}

// Veins of a sine bent by a few octaves of noise: the classic marble.
QImage marbleTexture(QSize logicalSize, qreal dpr)
{
    // The image starts uninitialised, which is harmless as the loops write every pixel. qRgb gives
    // full alpha, so the colours are valid in a premultiplied format as they are.
    QImage image(logicalSize * dpr, QImage::Format_ARGB32_Premultiplied);
    const QColor dark(92, 76, 62);
    const QColor light(206, 196, 184);
    for (int py = 0; py < image.height(); ++py) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = 0; px < image.width(); ++px) {
            // The pattern is sampled in logical coordinates, so the veins keep their size on
            // screen at any dpr.
            const double x = px / dpr;
            const double y = py / dpr;
            const double turbulence =
                smoothNoise(x * 0.06, y * 0.06) + 0.5 * smoothNoise(x * 0.12, y * 0.12);
            // Turbulence lies between 0 and 1.5 and so shifts the sine by up to 7.5 radians. t
            // runs from 0, the dark colour, to 1, the light one; at 0.5 red is 92 + 57 = 149.
            const double t = 0.5 + 0.5 * std::sin(x * 0.09 + y * 0.05 + turbulence * 5.0);
            line[px] = qRgb(static_cast<int>(dark.red() + t * (light.red() - dark.red())),
                            static_cast<int>(dark.green() + t * (light.green() - dark.green())),
                            static_cast<int>(dark.blue() + t * (light.blue() - dark.blue())));
        }
    }
    image.setDevicePixelRatio(dpr);
    return image;
}

// The letters were outlined from the font at build time.
QPainterPath titlePath(QRectF box)
{
    QPainterPath path;
    QFile file(QStringLiteral(":/title.path"));
    if (file.open(QIODevice::ReadOnly)) {
        QDataStream stream(&file);
        // The stream version must match the one the path was written with.
        stream.setVersion(QDataStream::Qt_6_4);
        stream >> path;
    }
    const QRectF bounds = path.boundingRect();
    // An empty path, as when the resource cannot be opened, goes back as it is: fitting it would
    // divide by zero.
    if (bounds.isEmpty())
        return path;
    // The smaller ratio keeps the letters' proportions: bounds of 200 by 50 in a box of 100 by 100
    // scale by 0.5 to 100 by 25. The transform's steps apply to the path in reverse: centre on the
    // origin, scale, then move to the box's centre.
    const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    QTransform fit;
    fit.translate(box.center().x(), box.center().y());
    fit.scale(scale, scale);
    fit.translate(-bounds.center().x(), -bounds.center().y());
    return fit.map(path);
}

}  // namespace

QString shippedName(const QString& resource, QSize logicalSize, qreal dpr)
{
    return QStringLiteral("%1-%2x%3@%4x.argb")
        .arg(resource.section(QLatin1Char('/'), -1))
        .arg(logicalSize.width())
        .arg(logicalSize.height())
        .arg(dpr);
}

QString shippedIntroName(qreal dpr)
{
    return QStringLiteral("intro@%1x.argb").arg(dpr);
}

// Writes the layout shippedImage reads: width and height as two 32-bit numbers in the machine's
// own byte order, then the rows at four bytes a pixel. A 24 by 24 picture takes 8 + 2304 = 2312
// bytes. Returns false if the file does not open or a write falls short, which may leave a partial
// file.
bool writeShipped(const QImage& picture, const QString& path)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const std::array<quint32, 2> size{static_cast<quint32>(image.width()), static_cast<quint32>(image.height())};
    bool written = file.write(reinterpret_cast<const char*>(size.data()), sizeof size) == sizeof size;
    for (int row = 0; row < image.height() && written; ++row) {
        const auto bytes = static_cast<qint64>(image.width()) * 4;
        written = file.write(reinterpret_cast<const char*>(image.constScanLine(row)), bytes) == bytes;
    }
    return written;
}

// The list is built on the first call and shared afterwards. Its sizes are logical and must equal
// those the callers ask for: a size missing here has no stored picture, and svgPixmap then draws
// the SVG at run time.
const std::vector<ShippedPicture>& shippedPictures()
{
    static const std::vector<ShippedPicture> pictures = [] {
        std::vector<ShippedPicture> all{
            {":/logo.svg", QSize(282, 59)}, {":/puzzled.svg", QSize(57, 137)}, {":/help.svg", QSize(24, 24)},
            {":/start.svg", QSize(24, 24)}, {":/settings.svg", QSize(24, 24)}, {":/exit.svg", QSize(24, 24)},
            {":/cube.svg", QSize(16, 16)},  {":/cube.svg", QSize(24, 24)},     {":/cube.svg", QSize(32, 32)},
            {":/cube_stones.svg", QSize(48, 48)},
        };
        const QSize operationSize(layout::kOperationIconPixels, layout::kOperationIconPixels);
        for (const OperationInfo& info : kOperations)
            all.push_back({":/" + std::string(info.picture), operationSize});
        return all;
    }();
    return pictures;
}

// A picture the build drew, from the resources linked into the game: its
// pixels as they are, read in place. Reading a PNG would have Qt load every
// image plugin it has, the SVG library among them, before the first frame.
// The picture over the program's own bytes, not a copy of them.
qreal drawingScale(qreal screenScale)
{
    constexpr qreal kLeast = 0.25;
    constexpr qreal kMost = 8.0;
    // clamp cannot bring NaN into range, so it is caught first and gives 1, as does minus
    // infinity; plus infinity gives 8. Finite values are clamped, so 0 gives 0.25.
    if (!std::isfinite(screenScale))
        return std::isinf(screenScale) && screenScale > 0 ? kMost : 1.0;
    return std::clamp(screenScale, kLeast, kMost);
}

// The image returned borrows the resource's memory, so it is valid only while the resource stays
// registered. A null image means the picture is missing or its data does not have the expected
// form.
QImage shippedImage(const QString& name)
{
    const QResource resource(QStringLiteral(":/shipped/") + name);
    // Compressed data could not be used in place, and fewer than 8 bytes cannot hold the size
    // header.
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() < 8)
        return {};
    std::array<quint32, 2> size{};
    std::memcpy(size.data(), resource.data(), sizeof size);
    const qint64 bytes = static_cast<qint64>(size[0]) * size[1] * 4;
    // The length must match the header exactly, so that the image cannot reach past the resource's
    // end.
    if (size[0] == 0 || size[1] == 0 || resource.size() != 8 + bytes)
        return {};
    return QImage(resource.data() + 8, static_cast<int>(size[0]), static_cast<int>(size[1]),
                  static_cast<qsizetype>(size[0]) * 4, QImage::Format_ARGB32_Premultiplied);
}

// The stored bytes carry no pixel ratio, so the caller has to set it on the result.
QPixmap shipped(const QString& name)
{
    const QImage image = shippedImage(name);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QPixmap drawSvg(const QString& resource, QSize logicalSize, qreal dpr)
{
    // Qt's SVG image plugin is loaded only here, when a picture is wanted at
    // a scale the build did not draw it for.
    QImageReader reader(resource, "svg");
    // The size is set before reading so that the SVG is rendered at the final pixel size instead
    // of being scaled afterwards. If reading fails, a transparent pixmap of the same size takes
    // the picture's place.
    reader.setScaledSize(logicalSize * dpr);
    QImage image = reader.read();
    if (image.isNull())
        return transparentPixmap(logicalSize, dpr);
    image.setDevicePixelRatio(dpr);
    return QPixmap::fromImage(image);
}

QPixmap svgPixmap(const QString& resource, QSize logicalSize, qreal dpr)
{
    QPixmap pixmap = shipped(shippedName(resource, logicalSize, dpr));
    if (pixmap.isNull())
        return drawSvg(resource, logicalSize, dpr);
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

// Unlike svgPixmap there is no drawing to fall back on: where no intro is stored for this dpr the
// caller gets a null image.
QImage shippedIntro(qreal dpr)
{
    QImage image = shippedImage(shippedIntroName(dpr));
    if (!image.isNull())
        image.setDevicePixelRatio(dpr);
    return image;
}

QIcon svgIcon(const QString& resource, QSize logicalSize, qreal dpr)
{
    return QIcon(svgPixmap(resource, logicalSize, dpr));
}

QPixmap paperPixmap(qreal dpr)
{
    const layout::Paper& paper = layout::kPaper;
    QPixmap pixmap(kPaperSize * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(colourOf(paper.sheet));
    QPainter painter(&pixmap);
    painter.setPen(QPen(colourOf(paper.grid), 1.0));
    // The half puts a line one unit wide over a whole pixel at a dpr of 1: at x = 10 it covers 10
    // to 11 and not half of two columns. The cell must be above zero, or the loops would not end.
    for (int x = paper.firstLine; x < kPaperSize.width(); x += paper.cell)
        painter.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, kPaperSize.height()));
    for (int y = paper.firstLine; y < kPaperSize.height(); y += paper.cell)
        painter.drawLine(QPointF(0, y + 0.5), QPointF(kPaperSize.width(), y + 0.5));
    // The margin is drawn last so that it lies over the grid.
    painter.setPen(QPen(colourOf(paper.margin), paper.marginWidth));
    const double margin = paper.marginLine + 0.5;
    painter.drawLine(QPointF(margin, 0), QPointF(margin, kPaperSize.height()));
    return pixmap;
}

QString shippedTitleName(qreal dpr)
{
    return QStringLiteral("title@%1x.argb").arg(dpr);
}

// The stored title is used if there is one for this dpr; otherwise the title is drawn, which costs
// the noise and the outline work.
QPixmap titleArtwork(qreal dpr)
{
    if (QPixmap shippedTitle = shipped(shippedTitleName(dpr)); !shippedTitle.isNull()) {
        shippedTitle.setDevicePixelRatio(dpr);
        return shippedTitle;
    }
    return drawTitleArtwork(dpr);
}

QPixmap drawTitleArtwork(qreal dpr)
{
    constexpr double kShadowOffset = 3.0;
    // Leaves 2 units on every side, plus the shadow's 3 at the right and bottom: the letters end
    // at most 5 units short of the right edge and their shadow 2 short, leaving room for the
    // outline too.
    const QRectF box(2, 2, kTitleSize.width() - 4 - kShadowOffset, kTitleSize.height() - 4 - kShadowOffset);
    const QPainterPath letters = titlePath(box);

    // The marble is laid into the letters' own coverage, which is far cheaper
    // than filling the outline with a scaled texture brush. Its veins are
    // broad, so a texture of half the resolution, smoothly scaled, looks the same.
    QImage marbled(kTitleSize * dpr, QImage::Format_ARGB32_Premultiplied);
    marbled.setDevicePixelRatio(dpr);
    marbled.fill(Qt::transparent);
    {
        // The inner scope ends this painter before marbled is itself drawn as an image below.
        QPainter painter(&marbled);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(letters, Qt::black);
        // SourceIn keeps the marble only in proportion to the alpha already there, so the smooth
        // edges of the black fill carry over, its colour is replaced and the surroundings stay
        // transparent.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(QPointF(0, 0), kTitleSize), marbleTexture(kTitleSize, dpr / 2));
    }

    QPixmap pixmap = transparentPixmap(kTitleSize, dpr);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The order matters: the shadow lies beneath, the marbled letters cover it, and the outline
    // goes last over the edge of both.
    painter.fillPath(letters.translated(kShadowOffset, kShadowOffset), QColor(190, 190, 190));
    painter.drawImage(QPointF(0, 0), marbled);
    painter.strokePath(letters, QPen(Qt::black, 1.4));
    return pixmap;
}

QIcon cubeIcon(qreal dpr)
{
    QIcon icon;
    // These sizes, and the 48 below with its own drawing, are all in shippedPictures, so the icon
    // needs no SVG rendering at a dpr the pictures were stored for.
    for (int size : {16, 24, 32})
        icon.addPixmap(svgPixmap(QStringLiteral(":/cube.svg"), QSize(size, size), dpr));
    icon.addPixmap(svgPixmap(QStringLiteral(":/cube_stones.svg"), QSize(48, 48), dpr));
    return icon;
}

}  // namespace zivoka::ui
