// SPDX-License-Identifier: MIT
// The game's prompts in modal boxes: a message box, or a box asking for text.
#include "prompt_box.h"

#include "message_box.h"
#include "widgets.h"
#include "window_texts.h"

#include <QInputDialog>

namespace zivoka::ui {

PromptAnswer answerInABox(QWidget* parent, const Prompt& prompt)
{
    PromptAnswer answer;
    if (prompt.kind == PromptKind::Message) {
        // A message fills in only the button; the text stays unset.
        answer.button = showMessageBox(parent, toQString(prompt.text), toQString(prompt.title), prompt.style);
    } else {
        QInputDialog dialog(parent);
        dialog.setWindowTitle(toQString(prompt.title));
        dialog.setLabelText(toQString(prompt.text));
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setOkButtonText(texts::kOk);
        dialog.setCancelButtonText(texts::kCancel);
        dialog.setWindowModality(Qt::ApplicationModal);
        // exec() runs its own event loop, so timers and signals are still served while the box is
        // open.
        if (dialog.exec() == QDialog::Accepted)
            answer.text = dialog.textValue().toStdString();
        // Tests whether a text is present, not whether it has characters: OK on an empty line
        // gives kAnswerOk, while Cancel or Escape leaves no text and gives kAnswerNo.
        answer.button = answer.text ? kAnswerOk : kAnswerNo;
    }
    return answer;
}

}  // namespace zivoka::ui
