// SPDX-License-Identifier: MIT
// Application-wide set-up.
#include "application.h"

#include "fonts.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace zivoka::ui {

void declineDesktopTheme()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME"))
        return;
    qputenv("QT_QPA_PLATFORMTHEME", "generic");
    for (const char* desktopName : {"XDG_CURRENT_DESKTOP", "GNOME_DESKTOP_SESSION_ID", "KDE_FULL_SESSION"})
        qunsetenv(desktopName);
}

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
