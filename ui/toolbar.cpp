// SPDX-License-Identifier: MIT
// The toolbar.
#include "toolbar.h"

#include "fonts.h"
#include "pictures.h"

#include <QAction>
#include <QToolButton>

namespace zivoka::ui {

namespace {

struct ButtonLook {
    const char* caption;
    const char* icon;
};

// The image list of the toolbar, in button order.
constexpr std::array<ButtonLook, Toolbar::kButtonCount> kButtons{{
    {"Старт", ":/start.svg"},
    {"Настройки", ":/settings.svg"},
    {"Справка", ":/help.svg"},
    {"Выход", ":/exit.svg"},
}};

}  // namespace

Toolbar::Toolbar(qreal dpr, QWidget* parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("Toolbar1"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(kToolbarIconSize);
    setFont(gameFont(kSmallPoints));
    for (int i = 0; i < kButtonCount; ++i) {
        const ButtonLook& look = kButtons[static_cast<std::size_t>(i)];
        QAction* action = addAction(svgIcon(QString::fromLatin1(look.icon), kToolbarIconSize, dpr),
                                    QString::fromUtf8(look.caption));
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
