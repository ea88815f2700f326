// SPDX-License-Identifier: MIT
// The window's toolbar: four buttons, each an icon with its caption below,
// where the layout table puts them. Nothing in it is measured at start, so
// that where the build printed it on the paper, the first frame needs no font.
#pragma once

#include "app/navigation.h"

#include <QWidget>

#include <array>

class QToolButton;

namespace zivoka::ui {

class Toolbar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kButtonCount = kToolbarButtonCount;

    Toolbar(qreal dpr, QWidget* parent = nullptr);

    // Buttons are numbered from 1, as the logic numbers them.
    QToolButton* button(int index) const;

private:
    std::array<QToolButton*, kButtonCount> buttons_{};
};

}  // namespace zivoka::ui
