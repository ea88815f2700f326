// SPDX-License-Identifier: MIT
// The hint searched for on a thread.
#include "hint_thread.h"

#include "engine/hint.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace zivoka::ui {

// The watcher lives with the searcher: where the window goes first, the
// answer is dropped with it, and the search runs out on its own.
void ThreadSearcher::search(std::uint32_t id, HintQuestion question, HintFound found)
{
    auto* watcher = new QFutureWatcher<HintAnswer>(this);
    connect(watcher, &QFutureWatcher<HintAnswer>::finished, this, [watcher, id, found = std::move(found)] {
        watcher->deleteLater();
        found(id, watcher->result());
    });
    watcher->setFuture(QtConcurrent::run([question = std::move(question)] { return answerHint(question); }));
}

}  // namespace zivoka::ui
