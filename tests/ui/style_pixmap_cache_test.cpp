// SPDX-License-Identifier: MIT
// Fusion's group box frame, drawn from the pixels the build ships.
#include "ui/style_pixmap_cache.h"

#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QPixmapCache>

#include <gtest/gtest.h>

namespace {

bool imagePluginsLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

QImage paintedGroupBox()
{
    QGroupBox box(QStringLiteral("Пример"));
    box.resize(200, 120);
    return box.grab().toImage();
}

// What a frame costs is what the player pays while the game panel is
// prepared; how it looks must be Fusion's own, pixel for pixel.
TEST(GroupBoxFrame, IsPaintedWithoutImagePluginsAndLooksAsFusionDrawsIt)
{
    if (imagePluginsLoaded()) {
        if (testing::UnitTest::GetInstance()->test_to_run_count() > 1)
            GTEST_SKIP() << "an earlier test of this run loaded the image plugins; run this one alone, as ctest does";
        FAIL() << "the image plugins were loaded before any frame was painted";
    }
    const QImage shipped = paintedGroupBox();
    EXPECT_FALSE(imagePluginsLoaded()) << "Fusion read its frame from the PNG: the cache key did not match";

    QPixmapCache::clear();
    const QImage fusionsOwn = paintedGroupBox();
    EXPECT_TRUE(imagePluginsLoaded()) << "Fusion no longer reads its frame from a file";
    EXPECT_EQ(shipped, fusionsOwn);
}

}  // namespace
