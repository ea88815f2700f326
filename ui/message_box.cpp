// SPDX-License-Identifier: MIT
// Modal message boxes.
#include "message_box.h"

#include "core/prompt.h"
#include "window_texts.h"

#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace zivoka::ui {

namespace {

// Shows a modal box for a numeric style and turns the button pressed into an answer number. The
// style is read twice: iconFor takes its icon part, and asksYesOrNo decides which buttons are
// added.
QMessageBox::Icon iconFor(int style)
{
    switch (iconOf(style)) {
    case 16:
        return QMessageBox::Critical;
    case 32:
        return QMessageBox::Question;
    case 48:
        return QMessageBox::Warning;
    case 64:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Qt's message box, sized by Qt to its text, except where that text does not
// fit: a text taller than the screen (10,000 characters pasted into Ctrl+O
// come back whole in "Это не код примера: «…»") pushed the buttons off its
// foot, and a word wider than the screen ran off its side. Such a text
// scrolls within the box above the buttons, a word wider than the box broken,
// and the box keeps within the screen. A box whose text fits is Qt's own,
// untouched; the box's text stays whole for a screen reader either way.
class ScreenBoundMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);  // Qt sizes the box to its text and places it
        QLabel* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        auto* grid = qobject_cast<QGridLayout*>(layout());
        if (label == nullptr || grid == nullptr || label->isHidden() || fits(*label))
            return;
        scrollText(*label, *grid);
        adjustPosition(parentWidget());
        keepOnScreen();
    }

private:
    // The frame the desktop draws round a window: the parent's stands for
    // the box's own, which is drawn only once the box is up.
    QSize frame() const
    {
        const QWidget* parent = parentWidget();
        return parent == nullptr ? QSize()
                                 : parent->window()->frameGeometry().size() - parent->window()->geometry().size();
    }
    // The room on the screen for the box's inside: the screen less its panels and the frame.
    QSize room() const { return screen()->availableGeometry().size() - frame(); }

    // Qt centres the box on its parent but, where the box is nearly as tall
    // as the screen, counts the frame's top twice and pushes the box's foot
    // past the screen's: the box, frame and all, is moved back onto it.
    void keepOnScreen()
    {
        const QRect screenRoom = screen()->availableGeometry();
        const QSize whole = size() + frame();
        move(std::clamp(x(), screenRoom.left(), std::max(screenRoom.left(), screenRoom.right() + 1 - whole.width())),
             std::clamp(y(), screenRoom.top(), std::max(screenRoom.top(), screenRoom.bottom() + 1 - whole.height())));
    }

    // The text shown whole on the label, and the box within the room.
    bool fits(const QLabel& label) const
    {
        const QSize inside = room();
        return width() <= inside.width() && height() <= inside.height() &&
               label.minimumSizeHint().width() <= label.width() &&
               label.heightForWidth(label.width()) <= label.height();
    }

    // The label gives its place to a text that scrolls and breaks a word
    // wider than itself: as wide as Qt makes a box of text that wraps, and as
    // tall as the text or the room on the screen allows.
    void scrollText(QLabel& label, QGridLayout& grid)
    {
        const QSize inside = room();
        const QSize around = size() - label.size();
        const int wraps = std::min(inside.width() / 2, 500);
        auto* text = new QTextEdit(this);
        text->setReadOnly(true);
        text->setFrameShape(QFrame::NoFrame);
        text->setFont(label.font());
        text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        text->document()->setDocumentMargin(0);
        QPalette palette = text->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        text->setPalette(palette);
        text->setPlainText(label.text());
        text->setFocusPolicy(Qt::TabFocus);

        const int bar = text->verticalScrollBar()->sizeHint().width();
        const int lineWidth = std::max(std::min(label.width(), std::min(wraps, inside.width()) - around.width()) - bar,
                                       label.fontMetrics().averageCharWidth() * 10);
        text->document()->setTextWidth(lineWidth);
        const int textHeight = static_cast<int>(std::ceil(text->document()->size().height()));
        text->setFixedSize(lineWidth + bar, std::max(std::min(textHeight, inside.height() - around.height()),
                                                     label.fontMetrics().lineSpacing()));
        delete grid.replaceWidget(&label, text);
        label.hide();
        text->show();
        grid.activate();
        setFixedSize(grid.totalMinimumSize());
        if (QPushButton* answer = defaultButton())
            answer->setFocus(Qt::OtherFocusReason);
    }
};

}  // namespace

int showMessageBox(QWidget* parent, const QString& text, const QString& title, int style)
{
    ScreenBoundMessageBox box(iconFor(style), title, text, QMessageBox::NoButton, parent);
    // A text the player typed comes back in it as typed: "<b>" in a paste is no markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    if (asksYesOrNo(style)) {
        QPushButton* yes = box.addButton(texts::kYes, QMessageBox::YesRole);
        QPushButton* no = box.addButton(texts::kNo, QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes ? kAnswerYes : kAnswerNo;
    }
    QPushButton* ok = box.addButton(texts::kOk, QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return kAnswerOk;
}

}  // namespace zivoka::ui
