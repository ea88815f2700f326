// SPDX-License-Identifier: MIT
// The player's commands.
#include "commands.h"
#include "local_date.h"
#include "screen_reader_names.h"

#include "core/example_code.h"
#include "core/number_text.h"
#include "core/operation.h"
#include "core/texts.h"
#include "engine/board.h"
#include "engine/day_examples.h"
#include "engine/example_generator.h"
#include "engine/hint.h"
#include "engine/move_history.h"
#include "engine/number_picking.h"
#include "engine/second_try.h"
#include "engine/solution.h"
#include "settings/preferences_file.h"
#include "settings/statistics_file.h"

#include <bit>
#include <utility>

namespace zivoka {

namespace {

// The board as it was dealt: before the first merge that can be taken back.
const GameState& dealtBoard(const Program& program)
{
    // The result refers into program, so it must be used before a move changes the history or the
    // state.
    return program.progress.undo.empty() ? program.state : program.progress.undo.front().before;
}

void copyExample(Program& program)
{
    // Without an example or a code the line is empty, and the clipboard keeps what it held.
    const std::string line = exampleLine(program);
    if (!line.empty())
        putOnClipboard(program, line);
}

// The record as it is stored, so that what another game (or tab) kept since
// shows, where nothing of this run waits to be added to it: verdicts a save
// just failed to keep are in the figures in memory, and in no stored record.
// A copy of the game whose storage no other copy changed since reads its own.
void readStoredStatistics(Program& program)
{
    if (program.stateDir.empty() || !program.unsavedVerdicts.empty())
        return;
    if (program.sharedFiles != nullptr && program.sharedFiles->changedElsewhere(kStatisticsFileName)) {
        const bool current = program.sharedFiles->takeUp(kStatisticsFileName);
        const std::optional<Statistics> stored = current ? readStatistics(program.stateDir) : std::nullopt;
        // Nothing was written: handing the file back only ends the hold.
        static_cast<void>(program.sharedFiles->handBack(kStatisticsFileName));
        if (stored)
            program.statistics = *stored;
        return;
    }
    if (const std::optional<Statistics> stored = readStatistics(program.stateDir))
        program.statistics = *stored;
}

void shareResult(Program& program)
{
    if (!program.lastDayFinished) {
        say(program, texts::kNothingToShare);
        return;
    }
    readStoredStatistics(program);
    const std::string line = shareLine(program, dayNumber(today(program)));
    putOnClipboard(program, line, true);
    say(program, texts::fill(texts::kResultCopied, {line}));
}

// Ctrl+D: today's first not yet solved; once all three are, a box says the
// day is done and when the next come, and nothing is dealt.
void dealTodaysExample(Program& program)
{
    const std::chrono::year_month_day date = today(program);
    readStoredStatistics(program);
    const std::optional<DayRecord> record = dayRecordOf(program, date);
    if (!record || record->solved != kAllThreeSolved) {
        openDayOfGrade(program, DayExample{date, firstUnsolvedGrade(program, date)});
        return;
    }
    std::string text = texts::fill(texts::kDayDone, {dateWords(date)});
    if (const DayStreak streak = dayStreakOf(program.statistics, dayNumber(date)); streak.current > 0)
        text += texts::fill(texts::kDayDoneRun, {std::to_string(streak.current)});
    showMessage(program, std::move(text), texts::kExampleOfTheDayItem, kStyleInformation);
}

void askForCode(Program& program)
{
    // Only opens the question. The text comes back later as an AnswerPrompt, and the router passes
    // it to openExampleFromText because of this purpose.
    askForText(program, texts::kOpenPrompt, texts::kOpenTitle, PromptPurpose::OpenCode);
}

// A code on the clipboard opens at once; anything else asks for one.
void pasteExample(Program& program, const std::string& clipboard)
{
    // The clipboard is tested first, so a paste without a code leads to the question and not to
    // the message about a bad code.
    if (findCode(clipboard))
        openExampleFromText(program, clipboard);
    else
        askForCode(program);
}

// The figures, and under them why they are not being kept, while they are not.
void showStatistics(Program& program)
{
    readStoredStatistics(program);
    std::string text = statisticsReport(program.statistics, dayNumber(today(program)));
    if (!program.statisticsProblem.empty())
        text += "\n\n" + program.statisticsProblem;
    if (!program.statisticsNotice.empty())
        text += "\n\n" + program.statisticsNotice;
    showMessage(program, std::move(text), texts::kStatisticsTitle, kStyleInformation);
}

// The merge a move made, in the solution's words: "7 + 5".
std::string mergeWords(const Move& move)
{
    const auto operation = operationAt(move.operation);
    return operation ? operationText(*operation, operandOf(move.before, move.slotA), operandOf(move.before, move.slotB))
                     : std::string();
}

// Ctrl+Z: the picks dropped, else the last merge taken back; what it took
// back is said, since the board shows only the numbers it gave back.
void takeBackOneMove(Program& program)
{
    const bool picks = program.state.pickState != PickState::NothingPicked;
    // Right after a loss, on the next example untouched: the lost one again.
    const bool untouched = !picks && program.progress.undo.empty() && program.progress.redo.empty();
    if (untouched && returnLostExample(program))
        return;
    const std::optional<Move> last =
        program.progress.undo.empty() ? std::nullopt : std::optional<Move>(program.progress.undo.back());
    if (!undoMove(program))
        say(program, texts::kNothingToUndo);
    else if (picks)
        say(program, texts::kPicksDropped);
    else if (last)
        say(program, texts::fill(texts::kMoveTakenBack, {mergeWords(*last)}));
}

// What a sighted player sees at any time, said when asked.
void sayAnswer(Program& program)
{
    if (program.state.boardCount == 0)
        say(program, texts::kNoExampleShown);
    else
        say(program, answerName(numberText(program.state.answer)));
}

// The indicator by the answer, on or off; off, nothing of it stays.
void toggleSolvable(Program& program)
{
    program.showSolvable = !program.showSolvable;
    program.solvableSaid.reset();
    program.solvable.reset();
    program.solvableSearch.reset();
}

}  // namespace

std::optional<ExampleCode> findCode(const std::string& text)
{
    // The text as a whole comes first; it is split into words only if it does not parse.
    if (const auto code = parseCode(text))
        return code;
    std::size_t start = 0;
    while (start < text.size()) {
        // Two separators in a row yield an empty word between them: "a, b" is tried as "a", "" and
        // "b".
        const std::size_t end = text.find_first_of(" :;,\n", start);
        // The last word has no separator after it and runs to the end of the text; end - start
        // would be meaningless there.
        const std::string word = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (const auto code = parseCode(word))
            return code;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return std::nullopt;
}

std::string exampleLine(const Program& program)
{
    // Both are needed: the chain shows that there is an example, and the code is dereferenced
    // below.
    if (program.chain.empty() || !program.progress.code)
        return {};
    // Merges change the values in program.state, so the line is built from the board before them
    // and reads the same after any number of moves.
    const GameState& dealt = dealtBoard(program);
    std::string numbers;
    for (int slot = 0; slot < program.settings.numberCount; ++slot)
        numbers += (slot ? ", " : "") + numberText(dealt.values[static_cast<std::size_t>(slot)]);
    return texts::fill(texts::kCopyLine, {codeText(*program.progress.code), numbers, numberText(dealt.answer)});
}

// The line "Поделиться результатом" gives: the day, how many of its three,
// the help taken (hints, solutions shown, second tries), the merges and the
// run of days where there is one, and no number of any board.
std::string shareLine(const Program& program, std::int32_t today)
{
    const std::chrono::year_month_day date = *program.lastDayFinished;
    const DayRecord record = dayRecordOf(program, date).value_or(DayRecord{dayNumber(date), 0, false, 0});
    const DayStreak streak = dayStreakOf(program.statistics, today);
    std::string line = texts::fill(texts::kShareLine, {dateWords(date), std::to_string(std::popcount(record.solved)),
                                                      std::to_string(kDayGrades.size())});
    const auto add = [&line](const std::string& words) { line += ", " + words; };
    if (record.hinted)
        add(texts::kWithHintsWords);
    else if (record.shown == 0)
        add(texts::kNoHintsWords);
    if (record.shown != 0)
        add(texts::fill(texts::kSolutionShownWords, {std::to_string(std::popcount(record.shown))}));
    if (record.secondTries != 0)
        add(texts::fill(texts::kSecondTryShareWords, {std::to_string(std::popcount(record.secondTries))}));
    add(texts::countWithNoun(record.moves, "ход", "хода", "ходов"));
    if (streak.current > 0)
        add(texts::countWithNoun(streak.current, "день подряд", "дня подряд", "дней подряд"));
    return line;
}

void openExampleFromText(Program& program, const std::string& text)
{
    using std::chrono::sys_days;
    if (const auto code = findCode(text))
        openExample(program, *code);
    else if (const auto date = parseDate(text); date && sys_days(*date) > sys_days(today(program)))
        // A day still to come would spoil its examples for everyone.
        showMessage(program, texts::fill(texts::kDayNotYet, {dateWords(*date)}), texts::kOpenTitle, kStyleExclamation);
    else if (date)
        openExampleOfTheDay(program, *date);
    else
        showMessage(program, texts::fill(texts::kBadCode, {text}), texts::kOpenTitle, kStyleExclamation);
}

void openExampleOfTheDay(Program& program, std::chrono::year_month_day date)
{
    readStoredStatistics(program);
    openDayOfGrade(program, DayExample{date, firstUnsolvedGrade(program, date)});
}

void openDayOfGrade(Program& program, const DayExample& example)
{
    openDayExample(program, example, example.date == today(program));
    // The label says it too, but a new example is said by its answer: the words say whose it is.
    say(program, dayExampleWords(example));
}

std::string statisticsReport(const Statistics& statistics, std::int32_t today)
{
    std::string report;
    for (int count = kMinNumberCount; count <= kMaxNumberCount; ++count) {
        const CountStatistics& c = statistics.byCount[static_cast<std::size_t>(count)];
        if (c.finished == 0)
            continue;
        if (!report.empty())
            report += '\n';
        report += texts::fill(texts::kStatisticsLine,
                              {std::to_string(count), texts::numbersWord(count), std::to_string(c.victories),
                               std::to_string(c.finished), std::to_string(c.errors), std::to_string(c.currentRun),
                               std::to_string(c.bestRun)});
        if (c.secondTries > 0)
            report += texts::fill(texts::kSecondTriesWords, {std::to_string(c.secondTries)});
        if (atLimit(c))
            report += texts::kCountAtLimit;
    }
    if (!statistics.days.empty()) {
        const DayStreak streak = dayStreakOf(statistics, today);
        report += (report.empty() ? "" : "\n") +
                  texts::fill(texts::kDayStreakLine, {std::to_string(streak.current), std::to_string(streak.best)});
        if (streak.hintedInCurrent > 0)
            report += texts::fill(texts::kDayStreakHinted, {std::to_string(streak.hintedInCurrent)});
    }
    return report.empty() ? texts::kNoStatistics : report;
}

void chooseLevel(Program& program, Level level)
{
    program.level = level;
    say(program, texts::fill(texts::kLevelChosen, {std::string(levelInfo(level).name)}));
    if (program.stateDir.empty())
        return;
    if (const int error = saveLevel(program.stateDir, level); error != 0)
        say(program, texts::fill(texts::kLevelNotKept, {texts::systemErrorWords(error)}));
}

void giveCommand(Program& program, Command command, const std::string& clipboard)
{
    switch (command) {
    case Command::Undo: takeBackOneMove(program); break;
    case Command::ReturnLostExample:
        if (!returnLostExample(program))
            say(program, texts::kNoLostExample);
        break;
    case Command::Redo:
        if (!redoMove(program))
            say(program, texts::kNothingToRedo);
        break;
    case Command::Hint: askForHint(program); break;
    case Command::CopyExample: copyExample(program); break;
    case Command::ShareResult: shareResult(program); break;
    case Command::OpenExample: askForCode(program); break;
    case Command::PasteExample: pasteExample(program, clipboard); break;
    case Command::ExampleOfTheDay: dealTodaysExample(program); break;
    case Command::DayEasy:
    case Command::DayMedium:
    case Command::DayHard: openDayOfGrade(program, DayExample{today(program), *dayGradeDealtBy(command)}); break;
    case Command::Statistics: showStatistics(program); break;
    case Command::ShowSolvable: toggleSolvable(program); break;
    case Command::SayAnswer: sayAnswer(program); break;
    case Command::LevelAsSettings:
    case Command::LevelEasy:
    case Command::LevelMedium:
    case Command::LevelHard: chooseLevel(program, *levelChosenBy(command)); break;
    case Command::Count: break;  // no command
    }
}

}  // namespace zivoka
