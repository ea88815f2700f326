// SPDX-License-Identifier: MIT
// The game between its surface and its procedures: every intent the surface
// sends goes to the procedure that handles it, and the view of the state
// that results goes back to the surface. Free of any one surface.
#pragma once

#include "hint_searcher.h"

#include "core/program.h"
#include "core/surface.h"
#include "core/view.h"
#include "settings/file_lock.h"

#include <chrono>

namespace zivoka {

// What the player can do in the view shown: while a question is open only
// answer it; otherwise use what is in reach, and the game panel's commands
// only while it is in front. Nothing once the program has ended.
bool acceptsIntent(const View& view, const Intent& intent);

// The verdicts not yet on record reach the file, merged with what other
// games added meanwhile; a save that fails keeps them for the next one. A
// lock held elsewhere is waited on for the patience while the statistics are
// being kept, and not at all once a save has failed: where someone holds it
// for good, no event waits on it again. The router calls it around each
// event. False where verdicts were left unsaved.
bool keepStatistics(Program& program, std::chrono::milliseconds patience = kLockPatience);

class EventRouter : public IntentHandler {
public:
    // Takes the surface's intents from now on; hints are searched for by the
    // searcher given, else at once.
    EventRouter(Program& program, Surface& surface, HintSearcher* searcher = nullptr);
    ~EventRouter() override;

    // Starts the program and shows its first view.
    void start();
    void handle(const Intent& intent) override;
    // Renders the state as it is and shows it.
    void redraw();
    // The view last shown.
    const View& view() const { return view_; }

private:
    void route(const Press& press);
    void route(const ChangeValue& change);
    void route(const GiveCommand& command);
    void route(const AnswerPrompt& answer);
    void route(const CancelSearch&);
    void startSearches();
    void start(const HintSearch& search);
    void found(std::uint32_t search, const HintAnswer& answer);

    Program& program_;
    Surface& surface_;
    SearchAtOnce atOnce_;
    HintSearcher& searcher_;
    std::uint32_t searchStarted_ = 0;
    std::uint32_t solvableStarted_ = 0;
    View view_;
};

}  // namespace zivoka
