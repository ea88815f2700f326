// SPDX-License-Identifier: MIT
// At twice the scale every picture is drawn at device resolution, none is a
// small image scaled up. Its test program sets QT_SCALE_FACTOR=2; it keeps a screenshot.
#include "app/render_view.h"
#include "ui/game_window.h"
#include "ui/window_surface.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace zivoka {
namespace {

constexpr qreal kScale = 2.0;

class DoubleScale : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(qApp->devicePixelRatio(), kScale) << "QT_SCALE_FACTOR=2 did not take";
        window.show();
        // Pictures are drawn when a panel is first shown: the help panel's
        // once, then the game panel alone.
        View view = startingView();
        view.at(Control::SettingsPanel).visible = false;
        surface.apply(view);
        view.at(Control::HelpPanel).visible = false;
        surface.apply(view);
    }
    ui::GameWindow window;
    ui::WindowSurface surface{window};
};

TEST_F(DoubleScale, TheWindowIsTwiceTheSize)
{
    const QImage shot = window.grab().toImage();
    EXPECT_EQ(shot.size(), QSize(782, 864));
    EXPECT_TRUE(shot.save("scale2.png"));
}

TEST_F(DoubleScale, EveryPictureHasTwoDevicePixelsToALogicalOne)
{
    for (const char* name : {"HelpPicture", "Logo", "TitleArt", "Puzzled"}) {
        auto* label = window.findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name;
        const QPixmap pixmap = label->pixmap();
        EXPECT_EQ(pixmap.devicePixelRatio(), kScale) << name;
        EXPECT_EQ(pixmap.size(), label->size() * kScale) << name;
    }
    std::vector<std::pair<QAbstractButton*, QSize>> buttons;
    for (int k = 0; k < kOperationCount; ++k)
        buttons.emplace_back(qobject_cast<QAbstractButton*>(surface.widget(Control::OperationButton, k)), QSize(48, 48));
    for (int i = 1; i <= 4; ++i)
        buttons.emplace_back(qobject_cast<QAbstractButton*>(surface.widget(Control::Toolbar, i)), QSize(24, 24));
    for (const auto& [button, size] : buttons) {
        const QIcon icon = button->icon();
        ASSERT_FALSE(icon.isNull()) << button->objectName().toStdString();
        // The only image each icon holds is already at device resolution.
        EXPECT_EQ(icon.availableSizes(), QList<QSize>{size * kScale}) << button->objectName().toStdString();
        EXPECT_EQ(icon.pixmap(size, kScale).devicePixelRatio(), kScale) << button->objectName().toStdString();
    }
    for (int size : {16, 24, 32, 48})
        EXPECT_TRUE(window.windowIcon().availableSizes().contains(QSize(size, size) * kScale)) << size;
}

}  // namespace
}  // namespace zivoka
