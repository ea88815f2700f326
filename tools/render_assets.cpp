// SPDX-License-Identifier: MIT
// Build-time helper: renders the desktop icons from their SVG sources, and a
// screenshot of the real window on its game panel for the AppStream metainfo.
//   render_assets OUTPUT_DIR
#include "app/render_view.h"
#include "core/program.h"
#include "core/random_source.h"
#include "engine/example_generator.h"
#include "ui/application.h"
#include "ui/game_window.h"
#include "ui/window_surface.h"
#include "ui/pictures.h"

#include <QApplication>
#include <QDir>

#include <cstdint>
#include <cstdio>
#include <memory>

namespace {

// The screenshot shows the same example on every build, so the build's outputs are the same bytes.
constexpr std::uint64_t kScreenshotSeed = 2004;

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_assets OUTPUT_DIR\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zivoka::ui::setUpApplication(app);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    bool written = true;
    for (int size : {16, 24, 32, 48}) {
        const QString source = size == 48 ? QStringLiteral(":/cube_stones.svg") : QStringLiteral(":/cube.svg");
        written &= zivoka::ui::svgPixmap(source, QSize(size, size), 1.0).save(out.filePath(QStringLiteral("icon-%1.png").arg(size)));
    }

    zivoka::ui::GameWindow window;

    zivoka::ui::WindowSurface surface{window};
    zivoka::Program program(std::make_unique<zivoka::SeededRandomSource>(kScreenshotSeed));
    program.settings = {6, 1, 1, 1};
    window.show();
    zivoka::newExample(program);
    surface.apply(zivoka::renderView(program));
    written &= window.grab().save(out.filePath(QStringLiteral("screenshot.png")));
    return written ? 0 : 1;
}
