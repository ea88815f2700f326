// SPDX-License-Identifier: MIT
// The window's font.
#include "fonts.h"

#include <QStringList>

namespace zivoka::ui {

namespace {

const QString kFamily = QStringLiteral("MS Sans Serif");

}  // namespace

void installFontSubstitutes()
{
    QFont::insertSubstitutions(kFamily, {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                                         QStringLiteral("Sans Serif")});
}

QFont gameFont(double points, Weight weight, bool underline)
{
    QFont font(kFamily);
    font.setPointSizeF(points);
    font.setBold(weight == Weight::Bold);
    font.setUnderline(underline);
    return font;
}

}  // namespace zivoka::ui
