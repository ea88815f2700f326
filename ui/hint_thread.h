// SPDX-License-Identifier: MIT
// The window's hint search, on a thread of its own: the window goes on
// drawing and taking clicks while it runs, and its answer comes back on the
// interface's thread.
#pragma once

#include "app/hint_searcher.h"

#include <QObject>
#include <QThreadPool>

namespace zivoka::ui {

class ThreadSearcher : public QObject, public HintSearcher {
    Q_OBJECT

public:
    explicit ThreadSearcher(QObject* parent);
    void search(std::uint32_t id, HintQuestion question, HintFound found) override;

private:
    // One thread for every search, in the order asked: the searches of a
    // game (the mark after each merge, the hints) share its memory, where
    // each thread of Qt's pool would keep memory of its own once it searched.
    QThreadPool thread_;
};

}  // namespace zivoka::ui
