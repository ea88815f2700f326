// SPDX-License-Identifier: MIT
// The one object a running game is: settings, the example in play, the panel
// in front, a question waiting on the player, where the settings file lives
// and where chance comes from. Every procedure works on it; what the player
// sees is drawn from it.
#pragma once

#include "controls.h"
#include "game_state.h"
#include "hint_question.h"
#include "level.h"
#include "panels.h"
#include "progress.h"
#include "prompt.h"
#include "random_source.h"
#include "settings.h"
#include "shared_files.h"
#include "statistics.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zivoka {

inline constexpr const char* kSettingsFileName = "values.dat";

// Text for the clipboard: written there once, when its id is new.
struct ClipboardText {
    std::uint32_t id = 0;
    std::string text;
    bool share = false;  // offered to the system's sharing where it has one, as a phone does
};

// Words said once, when their id is new.
struct SpokenWords {
    std::uint32_t id = 0;
    std::string text;
};

// Where the keyboard goes next: the control whose new state the player
// should hear. Moved there once, when its id is new; Tab takes it on from there.
struct FocusRequest {
    std::uint32_t id = 0;
    ElementRef target{Control::Toolbar, 1};
};

struct Program {
    explicit Program(std::unique_ptr<RandomSource> chance) : random(std::move(chance)) {}

    // The settings file, in the directory fixed at start-up.
    std::string settingsPath() const { return dataDir + kSettingsFileName; }

    std::unique_ptr<RandomSource> random;
    // The time now, whose date in the player's time zone is today for the
    // day's examples: the system's clock, read at every use, or a test's.
    std::function<std::chrono::system_clock::time_point()> now = [] { return std::chrono::system_clock::now(); };
    Settings settings;
    // How hard the examples newExample deals are; kept apart from the settings.
    Level level = Level::AsSettings;
    GameState state;
    ExampleChain chain;   // how the current example was built
    // The days' examples won in this run, past days' among them (only its
    // days are used), and the day whose example was finished last.
    Statistics playedDays;
    std::optional<std::chrono::year_month_day> lastDayFinished;
    // The example last lost, until the player takes it back or loses another.
    std::optional<LostExample> lostExample;
    std::string dataDir;  // ends with a path separator

    Progress progress;
    Statistics statistics;
    // Where the statistics are kept; empty: nowhere, they last for the run.
    std::string stateDir;
    // Finished examples not yet added to the record on disk; a save that
    // fails keeps them for the next one.
    std::vector<Verdict> unsavedVerdicts;
    // Why the statistics are not being kept, in the player's words; empty while they are.
    std::string statisticsProblem;
    // What a save found and did about the file, for the rest of the run.
    std::string statisticsNotice;
    // Where other copies of the game keep the same files apart from this one's.
    SharedFiles* sharedFiles = nullptr;

    Panel panel = Panel::None;
    // The settings panel's save button: on while there is something to save.
    bool saveOffered = false;
    std::optional<PendingPrompt> prompt;
    std::uint32_t promptsAsked = 0;
    // Counts the examples dealt: a new one is announced to a screen reader.
    std::uint32_t examplesDealt = 0;
    ClipboardText clipboard;
    // Words a screen reader says once, wherever the keyboard is: what a key
    // did where nothing on the board shows it, or why it did nothing.
    SpokenWords spoken;
    std::uint32_t spokenBefore = 0;  // the spoken words' id as the step under way began
    // The indicator's last value said, so that it is said only as it changes.
    std::optional<bool> solvableSaid;
    FocusRequest focus;
    // The hint being searched for; none once it is answered or no longer wanted.
    std::optional<HintSearch> hintSearch;
    std::uint32_t hintsAsked = 0;
    // The indicator by the answer, off until the player turns it on, for the
    // run: whether the board can still reach the answer, once known, and the
    // search that finds it out.
    bool showSolvable = false;
    std::optional<bool> solvable;
    std::optional<HintSearch> solvableSearch;
    bool windowShown = false;
    bool ended = false;
};

// A message box for the player; its answer goes to the purpose's procedure.
// A question put to the player ends a search still running: the player
// waits on the question now.
inline void showMessage(Program& program, std::string text, std::string title, int style,
                        PromptPurpose purpose = PromptPurpose::Notice, std::size_t keepMoves = 0)
{
    program.hintSearch.reset();
    program.prompt = PendingPrompt{{++program.promptsAsked, PromptKind::Message, std::move(text), std::move(title), style},
                                   purpose, keepMoves};
}

// A line of text to type, for the purpose's procedure.
inline void askForText(Program& program, std::string prompt, std::string title, PromptPurpose purpose)
{
    program.hintSearch.reset();
    program.prompt = PendingPrompt{{++program.promptsAsked, PromptKind::Text, std::move(prompt), std::move(title), 0},
                                   purpose, 0};
}

// The hint being searched for is no longer wanted: the board changed, or the player pressed Escape.
inline void forgetHint(Program& program)
{
    program.hintSearch.reset();
}

// The board changed: what was found out about it no longer holds.
inline void boardChanged(Program& program)
{
    forgetHint(program);
    program.solvable.reset();
    program.solvableSearch.reset();
}

inline void moveFocus(Program& program, Control control, int index = 0)
{
    program.focus = {program.focus.id + 1, {control, index}};
}

// Words said in one step are said as one, in order.
inline void say(Program& program, std::string text)
{
    if (program.spoken.id != program.spokenBefore)
        program.spoken.text += ". " + text;
    else
        program.spoken = {program.spoken.id + 1, std::move(text)};
}

inline void putOnClipboard(Program& program, std::string text, bool share = false)
{
    program.clipboard = {program.clipboard.id + 1, std::move(text), share};
}

// Ends an example opened from a code: the player's own settings are the
// game's settings again.
inline void restorePlayerSettings(Program& program)
{
    if (program.progress.playerSettings)
        program.settings = *std::exchange(program.progress.playerSettings, std::nullopt);
}

}  // namespace zivoka
