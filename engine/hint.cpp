// SPDX-License-Identifier: MIT
// A hint from the solver.
#include "hint.h"

#include "core/number_text.h"
#include "core/texts.h"
#include "move_history.h"
#include "solution.h"

#include <algorithm>
#include <array>

namespace zivoka {

// Finds the way on from the board in play and tells the player about it. The example's own chain
// is tried first, and the solver searches when the board has left it. If the answer is out of
// reach, the boards before the player's merges are rebuilt and solved from the latest back, to
// find the merge that lost it. Searches are split into a question copied out of the program, an
// answer computed from that copy alone, and a step that shows it if its id is still the one
// awaited.
std::vector<float> liveNumbers(const Program& program)
{
    std::vector<float> numbers;
    for (int slot = 0; slot < program.settings.numberCount; ++slot)
        if (program.progress.liveSlots[static_cast<std::size_t>(slot)])
            numbers.push_back(program.state.values[static_cast<std::size_t>(slot)]);
    return numbers;
}

namespace {

// Stage k is the result after link k together with the numbers of the later links. For a chain 3,
// + 5 = 8, × 2 = 16, the board 2, 8 matches k = 1 and leaves the step 8 × 2 = 16. Both sides are
// sorted, so slots do not matter and duplicates must match in number. The stages differ in size,
// so at most one fits. No value means the board is off the chain; an empty list means the chain is
// at its end.
std::optional<std::vector<SolverStep>> chainFrom(const ExampleChain& chain, std::vector<float> live)
{
    std::sort(live.begin(), live.end());
    for (std::size_t k = 0; k < chain.size(); ++k) {
        std::vector<float> stage{chain[k].result};
        for (std::size_t i = k + 1; i < chain.size(); ++i)
            stage.push_back(chain[i].number);
        std::sort(stage.begin(), stage.end());
        if (stage != live)
            continue;
        std::vector<SolverStep> steps;
        // Starts at 1 or later, so the first link, which has no operation, is not dereferenced.
        for (std::size_t i = k + 1; i < chain.size(); ++i)
            steps.push_back({static_cast<std::int16_t>(chain[i - 1].result), static_cast<std::int16_t>(chain[i].number),
                             *chain[i].operation, static_cast<std::int16_t>(chain[i].result)});
        return steps;
    }
    return std::nullopt;
}

SolverResult solveFrom(const ExampleChain& chain, const std::vector<float>& live, const Settings& settings, float answer)
{
    // An empty list offers no next step, so a board at the chain's end goes to the solver as well.
    if (auto steps = chainFrom(chain, live); steps && !steps->empty())
        return {SolverResult::Verdict::Found, std::move(*steps), 0};
    return solve(live, settings, answer);
}

}  // namespace

std::optional<std::vector<SolverStep>> chainFromHere(const Program& program)
{
    return chainFrom(program.chain, liveNumbers(program));
}

SolverResult solveBoard(const Program& program)
{
    return solveFrom(program.chain, liveNumbers(program), program.settings, program.state.answer);
}

std::string hintText(const SolverResult& result)
{
    switch (result.verdict) {
    case SolverResult::Verdict::Impossible: return texts::kHintImpossible;
    case SolverResult::Verdict::Found: break;
    }
    // The front step is read below, so a result without steps has to leave here.
    if (result.steps.empty())
        return texts::kHintImpossible;
    const SolverStep& step = result.steps.front();
    return texts::fill(std::string(infoOf(step.operation).hint),
                       {numberText(step.a), numberText(step.b), numberText(step.result)});
}

namespace {

// The numbers on the board just before the merge at that place: its board's
// values in the slots live now and in those the merges since then emptied.
std::vector<float> numbersBefore(const Program& program, std::size_t move)
{
    // A merge empties the higher of its two slots. Say slots 0 to 3 saw merges of 0 with 3, then 0
    // with 1: slots 0 and 2 are live now. Before the second merge slot 1 is added back, while 3
    // stays out, as the loop starts at the merge asked about.
    std::array<bool, kMaxNumberCount> live = program.progress.liveSlots;
    for (std::size_t k = move; k < program.progress.undo.size(); ++k) {
        const Move& later = program.progress.undo[k];
        live[static_cast<std::size_t>(std::max(later.slotA, later.slotB))] = true;
    }
    // Values come from that merge's own snapshot, since later merges have overwritten some slots.
    const GameState& before = program.progress.undo[move].before;
    std::vector<float> numbers;
    for (int slot = 0; slot < program.settings.numberCount; ++slot)
        if (live[static_cast<std::size_t>(slot)])
            numbers.push_back(before.values[static_cast<std::size_t>(slot)]);
    return numbers;
}

bool reachable(const Program& program, const std::vector<float>& numbers)
{
    return solve(numbers, program.settings, program.state.answer).verdict == SolverResult::Verdict::Found;
}

// "-7 × 4": the merge as the solution writes it.
std::string moveText(const Program& program, std::size_t move)
{
    const Move& m = program.progress.undo[move];
    const auto value = [&](int slot) { return m.before.values[static_cast<std::size_t>(slot)]; };
    const auto operation = operationAt(m.operation);
    return operation ? operationText(*operation, value(m.slotA), value(m.slotB)) : std::string();
}

// For a board already known to be out of reach. Once out of reach, the
// answer stays so after every later merge: the last board that could still
// reach it is the one before the merge that lost it.
std::optional<std::size_t> lostAt(const HintQuestion& question)
{
    // Goes from the latest board to the oldest, one solve for each. If the boards before merges 0
    // and 1 reach the answer and the one before merge 2 does not, it returns 1: that merge lost
    // it. No value means that none of the boards could reach it, or that there were no merges.
    for (std::size_t k = question.before.size(); k-- > 0;)
        if (solve(question.before[k], question.settings, question.answer).verdict == SolverResult::Verdict::Found)
            return k;
    return std::nullopt;
}

}  // namespace

std::optional<std::size_t> moveThatLostIt(const Program& program)
{
    // The empty test comes first, to spare a search when there is no merge to blame.
    if (program.progress.undo.empty() || reachable(program, liveNumbers(program)))
        return std::nullopt;
    return lostAt(hintQuestion(program));
}

HintQuestion hintQuestion(const Program& program)
{
    HintQuestion question{program.settings, program.state.answer, program.chain, liveNumbers(program), {}, {}};
    // The two lists run in parallel: entry k of each belongs to the same merge, and answerHint
    // uses one index for both.
    for (std::size_t k = 0; k < program.progress.undo.size(); ++k) {
        question.before.push_back(numbersBefore(program, k));
        question.merges.push_back(moveText(program, k));
    }
    return question;
}

HintAnswer answerHint(const HintQuestion& question)
{
    const SolverResult result = solveFrom(question.chain, question.live, question.settings, question.answer);
    // Looking for the lost merge may take a solve per merge, so it is done only for an impossible
    // board.
    const std::optional<std::size_t> lost =
        result.verdict == SolverResult::Verdict::Impossible ? lostAt(question) : std::nullopt;
    const bool reachable = result.verdict == SolverResult::Verdict::Found;
    if (!lost)
        return {hintText(result), std::nullopt, reachable};
    // The index counts from 0 and the text from 1: index 2 is shown as merge 3. The same index is
    // passed on as the number of merges to keep, since just that many came before it.
    return {texts::fill(texts::kHintLostAt, {std::to_string(*lost + 1), question.merges[*lost]}), lost, reachable};
}

void askForHint(Program& program)
{
    // A new request replaces the one waiting, whose answer will then fail the id test. The counter
    // is shared with the solvable search, so both draw their ids from one sequence.
    if (!program.chain.empty())
        program.hintSearch = HintSearch{++program.hintsAsked, hintQuestion(program)};
}

void showHintAnswer(Program& program, std::uint32_t search, const HintAnswer& answer)
{
    if (!program.hintSearch || program.hintSearch->id != search)
        return;
    // Cleared before the box is shown, so a second answer with the same id is ignored. The example
    // counts as hinted from here, not from the asking.
    program.hintSearch.reset();
    program.progress.hinted = true;
    if (answer.keepMoves)
        showMessage(program, answer.text, texts::kHintTitle, kStyleQuestionYesNo, PromptPurpose::TakeBackMoves,
                    *answer.keepMoves);
    else
        showMessage(program, answer.text, texts::kHintTitle, kStyleInformation);
}

void askWhetherSolvable(Program& program)
{
    // Does nothing once the verdict is known or while a search for it is waiting, so repeated
    // calls do not pile up searches.
    if (program.showSolvable && program.panel == Panel::Game && !program.chain.empty() && !program.solvable &&
        !program.solvableSearch)
        program.solvableSearch = HintSearch{++program.hintsAsked, hintQuestion(program)};
}

void showWhetherSolvable(Program& program, std::uint32_t search, const HintAnswer& answer)
{
    if (!program.solvableSearch || program.solvableSearch->id != search)
        return;
    program.solvableSearch.reset();
    program.solvable = answer.reachable;
    // Said as it changes, and once as it is first known: a sighted player sees the mark change.
    if (program.solvableSaid != program.solvable) {
        program.solvableSaid = program.solvable;
        say(program, answer.reachable ? texts::kSolvableYesName : texts::kSolvableNoName);
    }
}

void showHint(Program& program)
{
    askForHint(program);
    // The id is passed by value and the answer is complete before the call, so neither depends on
    // the search that showHintAnswer clears.
    if (program.hintSearch)
        showHintAnswer(program, program.hintSearch->id, answerHint(program.hintSearch->question));
}

void takeBackMovesTo(Program& program, std::size_t kept)
{
    // Picks in progress are cancelled first, as the first take-back does.
    while (program.progress.undo.size() > kept || program.state.pickState != PickState::NothingPicked)
        if (!undoMove(program))
            break;
}

}  // namespace zivoka
