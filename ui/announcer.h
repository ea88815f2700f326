// SPDX-License-Identifier: MIT
// Words for a screen reader that no move of the keyboard can carry: a
// control's new state while the keyboard stays on it. Qt 6.4 sends no
// announcement of its own, and a screen reader drops a name change of a
// control whose new name arrives as an object instead of text; a
// notification that appears is spoken with its words.
#pragma once

#include <QWidget>

class QTimer;

namespace zivoka::ui {

class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* window);

    // Says the words once; a sighted player sees nothing.
    void say(const QString& words);

private:
    QTimer* hide_ = nullptr;
};

}  // namespace zivoka::ui
