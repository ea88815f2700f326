// SPDX-License-Identifier: MIT
// Builders for the window's widgets.
#include "widgets.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <utility>

namespace zivoka::ui {

// The name is read as Latin-1, so it must be plain ASCII text.
QString indexed(const char* name, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry, const QFont& font,
                  Qt::Alignment alignment)
{
    auto* label = place<QLabel>(parent, name, geometry, font);
    label->setText(text);
    label->setAlignment(alignment);
    return label;
}

QLabel* makePicture(QWidget* parent, const QString& name, QRect geometry, const QPixmap& pixmap)
{
    // The parent's font is read here, so the parent must not be null.
    auto* label = place<QLabel>(parent, name, geometry, parent->font());
    label->setPixmap(pixmap);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QFrame* makeLine(QWidget* parent, const QString& name, QPoint from, QPoint to)
{
    auto* line = place<QFrame>(parent, name, QRect(from, QPoint(to.x(), from.y())), parent->font());
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    QPalette palette = line->palette();
    // A plain frame is drawn in the WindowText colour.
    palette.setColor(QPalette::WindowText, Qt::black);
    line->setPalette(palette);
    return line;
}

void paintDisplay(QLabel* label, QColor text)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, text);
    label->setPalette(palette);
    // A label does not fill its own background by default, so the black would not show without
    // this.
    label->setAutoFillBackground(true);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignCenter);
}

void Panel::settle()
{
    // Null means nothing is pending; an empty title that is not null is still set.
    if (!pendingTitle_.isNull())
        setTitle(std::exchange(pendingTitle_, QString()));
    // Emptied before it is called, so the pictures are drawn once, whether prepare() or the first
    // showing comes first.
    if (decorate_)
        std::exchange(decorate_, nullptr)();
}

void Panel::showEvent(QShowEvent* event)
{
    settle();
    QGroupBox::showEvent(event);
}

void Panel::prepare()
{
    settle();
    ensurePolished();
    // Drawn strip by strip into one small picture: every glyph and picture is
    // made ready as a whole drawing would, without the memory of one.
    constexpr int kStrip = 24;
    // At a ratio of 2, a panel 300 wide gets a picture of 600 by 48 device pixels.
    QPixmap sink(QSize(width(), kStrip) * devicePixelRatioF());
    sink.setDevicePixelRatio(devicePixelRatioF());
    for (int top = 0; top < height(); top += kStrip)
        render(&sink, QPoint(), QRegion(0, top, width(), kStrip));
}

void Panel::paintEvent(QPaintEvent* event)
{
    // The temporary painter ends with this statement, before the group box opens its own on the
    // same widget.
    QPainter(this).fillRect(rect(), palette().window());
    QGroupBox::paintEvent(event);
}

bool PrintedOnPaper::eventFilter(QObject* watched, QEvent* event)
{
    // True stops the paint event here; other events go on to the widget.
    return event->type() == QEvent::Paint || QObject::eventFilter(watched, event);
}

Panel* makePanel(QWidget* parent, const QString& name, const QString& title, QRect geometry, const QFont& font)
{
    auto* frame = place<Panel>(parent, name, geometry, font);
    frame->setTitleWhenShown(title);
    return frame;
}

}  // namespace zivoka::ui
