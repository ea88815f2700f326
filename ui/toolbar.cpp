// SPDX-License-Identifier: MIT
// The toolbar.
#include "toolbar.h"

#include "fonts.h"
#include "pictures.h"
#include "widgets.h"

#include <QAction>
#include <QToolButton>

namespace zivoka::ui {

Toolbar::Toolbar(qreal dpr, QWidget* parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("Toolbar1"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(kToolbarIconSize);
    setFont(gameFont(layout::Font::Small));
    for (int i = 0; i < kButtonCount; ++i) {
        const auto n = static_cast<std::size_t>(i);
        const layout::ToolbarButton& face = layout::kToolbarButtons[n];
        QAction* action = addAction(svgIcon(QStringLiteral(":/") + toQString(face.picture), kToolbarIconSize, dpr),
                                    toQString(face.caption));
        auto* tool = qobject_cast<QToolButton*>(widgetForAction(action));
        tool->setObjectName(QStringLiteral("Toolbar1_%1").arg(i + 1));
        buttons_[static_cast<std::size_t>(i)] = tool;
        connect(action, &QAction::triggered, this, [this, i] { emit buttonClicked(i + 1); });
    }
}

QToolButton* Toolbar::button(int index) const
{
    if (index < 1 || index > kButtonCount)
        return nullptr;
    return buttons_[static_cast<std::size_t>(index - 1)];
}

}  // namespace zivoka::ui
