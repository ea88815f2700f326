// SPDX-License-Identifier: MIT
// The toolbar.
#include "toolbar.h"

#include "fonts.h"
#include "pictures.h"
#include "widgets.h"

#include <QToolButton>

namespace zivoka::ui {

Toolbar::Toolbar(qreal dpr, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Toolbar"));
    setFont(gameFont(layout::Font::Small));
    for (int i = 0; i < kButtonCount; ++i) {
        const auto n = static_cast<std::size_t>(i);
        const layout::ToolbarButton& face = layout::kToolbarButtons[n];
        // As a toolbar's own buttons: flat until pointed at; a click leaves the
        // keyboard where it was, Tab reaches them (settings and exit have no key of their own).
        auto* tool = new QToolButton(this);
        tool->setObjectName(QStringLiteral("Toolbar_%1").arg(i + 1));
        tool->setGeometry(face.pixels.left, face.pixels.top, face.pixels.width, face.pixels.height);
        tool->setAutoRaise(true);
        tool->setFocusPolicy(Qt::TabFocus);
        tool->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tool->setIconSize(kToolbarIconSize);
        tool->setIcon(svgIcon(QStringLiteral(":/") + toQString(face.picture), kToolbarIconSize, dpr));
        tool->setText(toQString(face.caption));
        buttons_[n] = tool;
    }
}

QToolButton* Toolbar::button(int index) const
{
    if (index < 1 || index > kButtonCount)
        return nullptr;
    return buttons_[static_cast<std::size_t>(index - 1)];
}

}  // namespace zivoka::ui
