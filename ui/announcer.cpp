// SPDX-License-Identifier: MIT
// A notification for screen readers, drawn as nothing.
#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

namespace zivoka::ui {

namespace {

constexpr int kShownMs = 1500;

QAccessibleInterface* notificationFor(const QString& className, QObject* object)
{
    if (className == QLatin1String("zivoka::ui::Announcer") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    // Null leaves the object to Qt's other factories and its built-in interfaces.
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* window) : QWidget(window), hide_(new QTimer(this))
{
    // The static's initializer runs once per process, so later announcers do not install the
    // factory again.
    static const bool described = [] {
        QAccessible::installFactory(notificationFor);
        return true;
    }();
    (void)described;
    setObjectName(QStringLiteral("Announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
    hide_->setSingleShot(true);
    hide_->setInterval(kShownMs);
    connect(hide_, &QTimer::timeout, this, &QWidget::hide);
}

void Announcer::say(const QString& words)
{
    // Appearing is what is spoken: shown anew for every announcement.
    hide();
    // Set while the widget is hidden, so the new words are in place when it appears.
    setAccessibleName(words);
    show();
    raise();
    // Starting a running timer restarts it: words said at 0 ms and again at 1000 ms stay until
    // 2500 ms, not 1500.
    hide_->start();
}

}  // namespace zivoka::ui
