// SPDX-License-Identifier: MIT
// Small builders for the window's widgets: each placed by its name, rectangle and font.
#pragma once

#include <QGroupBox>
#include <QPixmap>

#include <functional>
#include <string_view>

class QFrame;
class QLabel;

namespace zivoka::ui {

// A text of the logic's (UTF-8) as Qt holds it.
inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <class W>
W* place(QWidget* parent, const QString& name, QRect geometry, const QFont& font)
{
    auto* w = new W(parent);
    w->setObjectName(name);
    w->setGeometry(geometry);
    w->setFont(font);
    return w;
}

// "SlotButton_3": the object name of element 3 of a control array.
QString indexed(const char* name, int index);

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry, const QFont& font,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
QLabel* makePicture(QWidget* parent, const QString& name, QRect geometry, const QPixmap& pixmap);
// A one-pixel black line; the layout's lines are all horizontal.
QFrame* makeLine(QWidget* parent, const QString& name, QPoint from, QPoint to);
// Black labels with coloured figures, as on a calculator's display.
void paintDisplay(QLabel* label, QColor text);

// A panel is opaque: shown, it covers the intro screen beneath it. The
// style's group box leaves its title strip unpainted, so the panel fills
// itself first. Its pictures are drawn when it is first shown, not at start.
class Panel : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

    void decorateWhenShown(std::function<void()> decorate) { decorate_ = std::move(decorate); }
    // The title is set when the panel is first shown or prepared: measuring
    // it would load the panel's bold font before the first frame, which
    // shows no panel.
    void setTitleWhenShown(const QString& title) { pendingTitle_ = title; }
    // A new title: still pending where the panel has not been shown yet.
    void changeTitle(const QString& title)
    {
        if (pendingTitle_.isNull())
            setTitle(title);
        else
            pendingTitle_ = title;
    }
    // The title, set or still pending.
    QString titleText() const { return pendingTitle_.isNull() ? title() : pendingTitle_; }
    // Draws the panel once out of sight, pictures, fonts and all, so that
    // showing it later costs no more than painting it.
    void prepare();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void settle();

    std::function<void()> decorate_;
    QString pendingTitle_;
};

// Widgets whose look the build printed on the paper beneath them: they keep
// their place, text and screen-reader names, but paint nothing of their own.
class PrintedOnPaper : public QObject {
public:
    using QObject::QObject;
    void print(QWidget* widget) { widget->installEventFilter(this); }
    // The widget paints itself again, as it looks on the paper.
    void release(QWidget* widget) { widget->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

Panel* makePanel(QWidget* parent, const QString& name, const QString& title, QRect geometry, const QFont& font);

}  // namespace zivoka::ui
