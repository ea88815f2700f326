// SPDX-License-Identifier: MIT
// Answers the next modal message box the way a player would: by clicking one
// of its buttons, once it is up.
#pragma once

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSize>
#include <QTimer>

#include <functional>
#include <memory>
#include <ostream>

// Readable QStrings and sizes in test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << "x" << size.height();
}

namespace zivoka::test {

struct SeenMessageBox {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Looks at the box as it is up, before it is answered.
using MessageBoxLook = std::function<void(QMessageBox&)>;

// Clicks the button captioned buttonText on the next message box and records
// what the box showed. The answer stands for as long as the returned object lives.
class MessageBoxAnswer {
public:
    MessageBoxAnswer(const QString& buttonText, std::shared_ptr<SeenMessageBox> seen, MessageBoxLook look = {})
        : poll_(new QTimer)
    {
        QTimer* poll = poll_.get();
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, buttonText, seen, look] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible())
                return;
            poll->stop();
            if (look)
                look(*box);
            if (seen) {
                seen->text = box->text();
                seen->title = box->windowTitle();
                seen->icon = box->icon();
                for (QAbstractButton* b : box->buttons())
                    seen->buttons << b->text();
            }
            for (QAbstractButton* b : box->buttons())
                if (b->text() == buttonText) {
                    b->click();
                    return;
                }
            box->reject();
        });
        poll->start();
    }

private:
    std::unique_ptr<QTimer> poll_;
};

[[nodiscard]] inline MessageBoxAnswer answerNextMessageBox(const QString& buttonText,
                                                           std::shared_ptr<SeenMessageBox> seen = nullptr,
                                                           MessageBoxLook look = {})
{
    return MessageBoxAnswer(buttonText, std::move(seen), std::move(look));
}

// Types text into the next text question and presses OK, once it is up;
// where asked is given, keeps the question's prompt there.
class TextQuestionAnswer {
public:
    explicit TextQuestionAnswer(const QString& text, std::shared_ptr<QString> asked = nullptr) : poll_(new QTimer)
    {
        QTimer* poll = poll_.get();
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, text, asked] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible())
                return;
            poll->stop();
            if (asked)
                *asked = dialog->labelText();
            dialog->setTextValue(text);
            dialog->accept();
        });
        poll->start();
    }

private:
    std::unique_ptr<QTimer> poll_;
};

}  // namespace zivoka::test
