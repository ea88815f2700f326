// SPDX-License-Identifier: MIT
// The window's hint search, on a thread of Qt's pool: the window goes on
// drawing and taking clicks while it runs, and its answer comes back on the
// interface's thread.
#pragma once

#include "app/hint_searcher.h"

#include <QObject>

namespace zivoka::ui {

class ThreadSearcher : public QObject, public HintSearcher {
    Q_OBJECT

public:
    explicit ThreadSearcher(QObject* parent) : QObject(parent) {}
    void search(std::uint32_t id, HintQuestion question, HintFound found) override;
};

}  // namespace zivoka::ui
