// SPDX-License-Identifier: MIT
// Event filters on the window's widgets: what they see goes to a function.
#include "widget_events.h"

#include <QAbstractSlider>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

#include <utility>

namespace zivoka::ui {

namespace {

// A left click on a widget that is no button: pressed and let go on it.
class LeftClicks : public QObject {
public:
    LeftClicks(QWidget& widget, std::function<void()> clicked) : QObject(&widget), clicked_(std::move(clicked))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        const auto* release = static_cast<QMouseEvent*>(event);
        const auto* widget = static_cast<QWidget*>(watched);
        if (release->button() == Qt::LeftButton && widget->rect().contains(release->position().toPoint()))
            clicked_();
        return false;
    }

private:
    std::function<void()> clicked_;
};

// A key that would move a bar past its end moves nothing, and the bar says
// nothing of it: the game is told the value asked for, and says why not.
class KeysPastTheEnds : public QObject {
public:
    KeysPastTheEnds(QAbstractSlider& slider, std::function<void(int)> asked)
        : QObject(&slider), slider_(slider), asked_(std::move(asked))
    {
        slider.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool less = key == Qt::Key_Left || key == Qt::Key_Down || key == Qt::Key_PageDown || key == Qt::Key_Home;
        const bool more = key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_PageUp || key == Qt::Key_End;
        if (less && slider_.value() == slider_.minimum())
            asked_(slider_.minimum() - 1);
        else if (more && slider_.value() == slider_.maximum())
            asked_(slider_.maximum() + 1);
        return false;
    }

private:
    QAbstractSlider& slider_;
    std::function<void(int)> asked_;
};


}  // namespace

void takeLeftClicks(QWidget& widget, std::function<void()> clicked)
{
    new LeftClicks(widget, std::move(clicked));
}

void takeKeysPastTheEnds(QAbstractSlider& slider, std::function<void(int)> asked)
{
    new KeysPastTheEnds(slider, std::move(asked));
}

}  // namespace zivoka::ui
