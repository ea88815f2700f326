// SPDX-License-Identifier: MIT
// The window's font.
#include "fonts.h"

#include "widgets.h"

#include <QStringList>

namespace zivoka::ui {

void installFontSubstitutes()
{
    QStringList substitutes;
    for (std::string_view family : layout::kFontSubstitutes)
        substitutes << toQString(family);
    QFont::insertSubstitutions(toQString(layout::kFontFamily), substitutes);
}

QFont gameFont(layout::Font font)
{
    const layout::FontStyle& style = layout::styleOf(font);
    QFont qfont(toQString(layout::kFontFamily));
    qfont.setPointSizeF(style.points);
    qfont.setBold(style.bold);
    qfont.setUnderline(style.underline);
    // The game's faces (its package depends on Liberation Sans or DejaVu
    // Sans) hold every letter and sign it shows; looking for other fonts to
    // borrow glyphs from would sort every installed font at start for nothing.
    qfont.setStyleStrategy(QFont::NoFontMerging);
    return qfont;
}

}  // namespace zivoka::ui
