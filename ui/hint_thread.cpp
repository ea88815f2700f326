// SPDX-License-Identifier: MIT
// The hint searched for on a thread.
#include "hint_thread.h"

#include "engine/hint.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <utility>

namespace zivoka::ui {

namespace {

// A search's reach table is a few large blocks, zeroed and mostly never
// written. The C library would keep such a block once freed and zero it again
// for the next table, every page of it; mapped afresh from the system each
// time, a table holds only the pages it writes, and gives them back whole.
void mapLargeBlocksAfresh()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

// What the search freed goes back to the system once it is done: memory
// stays as it was before the search, whatever board came.
void giveBackWhatTheSearchFreed()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

ThreadSearcher::ThreadSearcher(QObject* parent) : QObject(parent)
{
    mapLargeBlocksAfresh();
    thread_.setMaxThreadCount(1);
    thread_.setExpiryTimeout(-1);  // the same thread all game long
}

// The watcher lives with the searcher: where the window goes first, the
// answer is dropped with it, and the search runs out on its own.
void ThreadSearcher::search(std::uint32_t id, HintQuestion question, HintFound found)
{
    auto* watcher = new QFutureWatcher<HintAnswer>(this);
    connect(watcher, &QFutureWatcher<HintAnswer>::finished, this, [watcher, id, found = std::move(found)] {
        watcher->deleteLater();
        found(id, watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(&thread_, [question = std::move(question)] {
        HintAnswer answer = answerHint(question);
        giveBackWhatTheSearchFreed();
        return answer;
    }));
}

}  // namespace zivoka::ui
