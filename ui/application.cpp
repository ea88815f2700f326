// SPDX-License-Identifier: MIT
// Application-wide set-up.
#include "application.h"

#include "fonts.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace zivoka::ui {

void setUpApplication(QApplication& app)
{
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    QApplication::setStyle(fusion);
    QApplication::setPalette(fusion->standardPalette());
    installFontSubstitutes();
    QApplication::setFont(gameFont(kSmallPoints));
    app.setApplicationName(QStringLiteral("Зивока"));
}

}  // namespace zivoka::ui
