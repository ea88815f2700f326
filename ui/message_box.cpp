// SPDX-License-Identifier: MIT
// Modal message boxes.
#include "message_box.h"

#include "core/prompt.h"
#include "window_texts.h"

#include <QMessageBox>
#include <QPushButton>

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

}  // namespace

int showMessageBox(QWidget* parent, const QString& text, const QString& title, int style)
{
    // No standard buttons are requested, because the ones added below carry the program's own
    // captions.
    QMessageBox box(iconFor(style), title, text, QMessageBox::NoButton, parent);
    box.setWindowModality(Qt::ApplicationModal);
    if (asksYesOrNo(style)) {
        QPushButton* yes = box.addButton(texts::kYes, QMessageBox::YesRole);
        QPushButton* no = box.addButton(texts::kNo, QMessageBox::NoRole);
        box.setDefaultButton(yes);
        // Escape counts as "no", and the return below gives kAnswerYes for the yes button alone.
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
