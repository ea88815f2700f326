// SPDX-License-Identifier: MIT
// Building a new example.
#include "example_generator.h"

#include "chain_rules.h"
#include "level_bands.h"
#include "move_record.h"

#include <limits>
#include <utility>
#include <vector>

namespace zivoka {

namespace {

constexpr int kShuffleSwaps = 10;
// A level's example is drawn until one fits its band. A quarter of what the
// settings deal fits "Трудный" and about a sixth "Лёгкий", so this many draws
// all miss about once in 100,000 deals; the nearest of them is dealt then.
// Three numbers' bands are a twentieth wide, and their draws cheap.
constexpr int kLevelDraws = 64;
constexpr int kLevelDrawsOfThree = 512;
// Of those, the solver measures this many at most from five numbers on: there a
// measure takes a few milliseconds, so a deal stays near the tenth of a
// second after which the game would show it is busy; a quarter of the
// measured boards fit "Трудный", so all of them miss about once in a thousand.
constexpr int kLevelMeasures = 24;

// Folds the number of slot c into the answer with the first operation drawn
// that passes its limits; records the link in the chain.
void chainNumber(Program& program, int c, NumberRange range)
{
    GameState& state = program.state;
    RandomSource& random = *program.random;
    float& v = state.values[static_cast<std::size_t>(c)];
    v = drawNumber(random, range);
    for (;;) {
        // The draw starts at 0 and the codes at 1. A rejected operation leads to another draw for
        // the same slot: with answer 7 and number 2, division gives 3.5 and fails, while addition
        // gives 9 and ends the loop.
        const Operation operation = *operationForDrawCode(drawBelow(random, kDrawnOperationCodes) + 1);
        const auto result = tryOperation(operation, state.answer, v, program.settings, range, random);
        if (result) {
            state.answer = *result;
            // Recorded after the attempt, because the power rule may have redrawn v.
            program.chain.push_back({v, operation, state.answer});
            return;
        }
    }
}

void buildChain(Program& program)
{
    const NumberRange range = rangeFor(program.settings.rangeIndex);
    GameState& state = program.state;
    program.chain.clear();
    state.values[0] = drawNumber(*program.random, range);
    state.answer = state.values[0];
    // The first link has no operation, as the answer starts as this number.
    program.chain.push_back({state.values[0], std::nullopt, state.answer});
    for (int c = 1; c < program.settings.numberCount; ++c)
        chainNumber(program, c, range);
}

void shuffleValues(Program& program)
{
    const int count = program.settings.numberCount;
    auto& values = program.state.values;
    for (int swap = 0; swap < kShuffleSwaps; ++swap) {
        const int i = drawBelow(*program.random, count);
        const int j = drawBelow(*program.random, count);
        // Only the slots move; the chain keeps the order of building. Equal i and j change
        // nothing.
        std::swap(values[static_cast<std::size_t>(i)], values[static_cast<std::size_t>(j)]);
    }
}

// What the game keeps beside the board: the live slots, nothing to take
// back, and the code that builds this example again.
void startProgress(Program& program)
{
    Progress& progress = program.progress;
    for (int slot = 0; slot < kMaxNumberCount; ++slot)
        progress.liveSlots[static_cast<std::size_t>(slot)] = slot < program.settings.numberCount;
    forgetMoves(program);
    progress.secondTry = false;
    progress.dayExample.reset();
    progress.onItsDay = false;
    progress.hinted = false;
    progress.solutionShown = false;
    progress.merges = 0;
    const auto seed = program.random->exampleSeed();
    progress.code = seed ? std::optional<ExampleCode>(ExampleCode{program.settings, *seed}) : std::nullopt;
}

// A fresh seed, and the board it deals: the chain built and shuffled.
void drawBoard(Program& program)
{
    program.random->reseed();
    buildChain(program);
    shuffleValues(program);
}

// How far the board in play lies from the level's band. The solver is asked
// only where the answer's size and the numbers on the way leave it open, and
// while it has measures left: a board that would miss the band even were
// every first merge to keep the answer misses it, and one that would be hard
// enough then is. None where the solver was needed and had no measure left.
std::optional<double> distanceOfBoard(const Program& program, const LevelBand& band, int& measuresLeft)
{
    const LevelMeasure easiest = easiestPossible(static_cast<std::int16_t>(program.state.answer), program.chain);
    const Level level = program.level;
    if (level == Level::Hard && easiest.easiness <= band.hardUpTo)
        return 0.0;
    if ((level == Level::Easy && distanceFromLevel(level, easiest, band) > 0.0) ||
        (level == Level::Medium && easiest.easiness < band.hardUpTo))
        return distanceFromLevel(level, easiest, band);
    if (measuresLeft == 0)
        return std::nullopt;
    --measuresLeft;
    return distanceFromLevel(level, measureOfDealt(program), band);
}

// Draws boards until one fits the level; where none of them does, the
// nearest is drawn again from its seed.
void drawBoardOfLevel(Program& program)
{
    const LevelBand& band = levelBandFor(program.settings);
    std::optional<std::uint64_t> nearest;
    double nearestDistance = std::numeric_limits<double>::infinity();
    const int draws = program.settings.numberCount <= kMinNumberCount ? kLevelDrawsOfThree : kLevelDraws;
    // Walked whole, a board of a few numbers is measured in well under a millisecond.
    int measuresLeft = program.settings.numberCount <= kLargestBoardWalkedWhole ? draws : kLevelMeasures;
    for (int draw = 0; draw < draws; ++draw) {
        drawBoard(program);
        const std::optional<double> distance = distanceOfBoard(program, band, measuresLeft);
        if (distance == 0.0)
            return;
        if (distance && *distance < nearestDistance) {
            nearestDistance = *distance;
            nearest = program.random->exampleSeed();
        }
    }
    if (nearest) {
        program.random->pinNextSeed(*nearest);
        drawBoard(program);
    }
}

void buildExample(Program& program, Level level)
{
    GameState& state = program.state;
    const int count = program.settings.numberCount;

    program.panel = Panel::Game;
    boardChanged(program);
    if (level == Level::AsSettings)
        drawBoard(program);
    else
        drawBoardOfLevel(program);
    state.boardCount = static_cast<std::uint8_t>(count);
    state.remaining = static_cast<std::uint8_t>(count);
    state.pickState = PickState::NothingPicked;
    startProgress(program);
    program.progress.level = level;
    ++program.examplesDealt;
    moveFocus(program, Control::SlotButton, 0);
}

}  // namespace

void newExample(Program& program)
{
    restorePlayerSettings(program);
    buildExample(program, program.level);
}

void openExample(Program& program, const ExampleCode& code)
{
    if (!program.progress.playerSettings)
        program.progress.playerSettings = program.settings;
    program.settings = code.settings;
    program.random->pinNextSeed(code.seed);
    // A code names one example: the level does not choose another.
    buildExample(program, Level::AsSettings);
}

}  // namespace zivoka
