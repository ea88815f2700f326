// SPDX-License-Identifier: MIT
// The toolbar.
#include "toolbar.h"

#include "fonts.h"
#include "pictures.h"
#include "window_texts.h"

#include <QAction>
#include <QToolButton>

namespace zivoka::ui {

namespace {

// The image list of the toolbar, in button order.
constexpr std::array<const char*, Toolbar::kButtonCount> kIcons{":/start.svg", ":/settings.svg", ":/help.svg",
                                                                ":/exit.svg"};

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
        const auto n = static_cast<std::size_t>(i);
        QAction* action = addAction(svgIcon(QString::fromLatin1(kIcons[n]), kToolbarIconSize, dpr),
                                    texts::kToolbarCaptions[n]);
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
