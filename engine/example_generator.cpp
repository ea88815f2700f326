// SPDX-License-Identifier: MIT
// Building a new example.
#include "example_generator.h"

#include "board.h"
#include "game_limits.h"
#include "core/number_text.h"

#include <cmath>
#include <utility>

namespace zivoka {

namespace {

constexpr float kLimit = static_cast<float>(kResultLimit);  // compared in single precision
constexpr int kOperationCodes = 6;
constexpr int kShuffleSwaps = 10;

// floor(factor * r), the product formed exactly in double precision: a
// single-precision r times a small whole factor always fits.
int drawBelow(RandomSource& random, int factor)
{
    const double r = random.next();
    return static_cast<int>(std::floor(static_cast<double>(factor) * r));
}

// Whole numbers from rangeMin + 1 to rangeMax: the draw has never reached rangeMin itself.
float drawNumber(RandomSource& random, NumberRange range)
{
    return static_cast<float>(drawBelow(random, 2 * range.rangeMax) + 1 + range.rangeMin);
}

bool allowed(std::uint8_t flag)
{
    return flag == 1;
}

std::optional<float> tryPower(float t, float& v, NumberRange range, RandomSource& random)
{
    if (v <= 0.0f)
        return std::nullopt;
    // Exponents are kept small enough that a power of anything above 1 can
    // still pass the size test; a base of 1 or -1 takes any exponent.
    if (std::fabs(t) == 1.0f)
        v = static_cast<float>(drawBelow(random, range.rangeMax) + 1);
    else if (std::fabs(t) > 1.0f)
        v = static_cast<float>(drawBelow(random, kPowerExponentCap) + 1);
    const double p = std::pow(static_cast<double>(t), static_cast<double>(v));
    if (std::fabs(p) > static_cast<double>(kLimit))
        return std::nullopt;
    return static_cast<float>(p);
}

std::optional<float> tryRoot(float t, float v)
{
    if (t < 0.0f || v <= 0.0f)
        return std::nullopt;
    const double q = std::pow(static_cast<double>(t), 1.0 / static_cast<double>(v));
    if (q != std::floor(q))
        return std::nullopt;
    return static_cast<float>(q);
}

std::optional<float> tryDivide(float t, float v)
{
    if (v == 0.0f)
        return std::nullopt;
    const float q = t / v;
    if (q != std::floor(q))
        return std::nullopt;
    return q;
}

void showBoardShape(ControlSurface& surface, const Settings& settings)
{
    surface.setVisible(Control::Frame1, 0, true);
    surface.setVisible(Control::Frame2, 0, false);
    surface.setVisible(Control::Frame3, 0, false);
    for (int n = 1; n <= kMaxNumberCount; ++n) {
        const bool shown = n <= settings.numberCount;
        surface.setVisible(Control::Command2, n - 1, shown);
        surface.setVisible(Control::Label10, n - 1, shown);
    }
    // Rows are shown for any non-zero flag, although only a flag of exactly 1
    // lets the operation be used.
    const std::pair<int, bool> optionalRows[] = {
        {2, settings.mulDivEnabled != 0},
        {3, settings.mulDivEnabled != 0},
        {4, settings.rootPowEnabled != 0},
        {5, settings.rootPowEnabled != 0},
    };
    for (const auto& [row, shown] : optionalRows) {
        surface.setVisible(Control::Command3, row, shown);
        surface.setVisible(Control::Label14, row, shown);
    }
}

// Folds number c into the answer with the first operation drawn that passes
// its limits; records the link in the chain.
void chainNumber(Program& program, int c, NumberRange range)
{
    GameState& state = program.state;
    RandomSource& random = *program.random;
    float& v = state.values[static_cast<std::size_t>(c)];
    v = drawNumber(random, range);
    for (;;) {
        const int opCode = drawBelow(random, kOperationCodes) + 1;
        const auto result = tryOperation(opCode, state.answer, v, program.settings, range, random);
        if (result) {
            state.answer = *result;
            program.chain.push_back({v, opCode, state.answer});
            return;
        }
    }
}

void buildChain(Program& program)
{
    const NumberRange range = rangeFor(program.settings.rangeIndex);
    GameState& state = program.state;
    program.chain.clear();
    state.values[1] = drawNumber(*program.random, range);
    state.answer = state.values[1];
    program.chain.push_back({state.values[1], 0, state.answer});
    for (int c = 2; c <= program.settings.numberCount; ++c)
        chainNumber(program, c, range);
}

void shuffleValues(Program& program)
{
    const int count = program.settings.numberCount;
    auto& values = program.state.values;
    for (int swap = 0; swap < kShuffleSwaps; ++swap) {
        const int i = drawBelow(*program.random, count) + 1;
        const int j = drawBelow(*program.random, count) + 1;
        std::swap(values[static_cast<std::size_t>(i)], values[static_cast<std::size_t>(j)]);
    }
}

}  // namespace

NumberRange rangeFor(std::uint8_t rangeIndex)
{
    switch (rangeIndex) {
    case 0:
        return {-10, 10};
    case 2:
        return {-100, 100};
    default:
        return {-50, 50};
    }
}

std::optional<float> tryOperation(int opCode, float t, float& v, const Settings& settings,
                                  NumberRange range, RandomSource& random)
{
    switch (opCode) {
    case OpAdd: {
        const float sum = t + v;
        return sum > kLimit ? std::nullopt : std::optional<float>(sum);
    }
    case OpSubtract: {
        const float difference = t - v;
        return difference < -kLimit ? std::nullopt : std::optional<float>(difference);
    }
    case OpMultiply: {
        const float product = t * v;
        if (!allowed(settings.mulDivEnabled) || std::fabs(product) > kLimit)
            return std::nullopt;
        return product;
    }
    case OpDivide:
        return allowed(settings.mulDivEnabled) ? tryDivide(t, v) : std::nullopt;
    case OpPower:
        return allowed(settings.rootPowEnabled) ? tryPower(t, v, range, random) : std::nullopt;
    case OpRoot:
        return allowed(settings.rootPowEnabled) ? tryRoot(t, v) : std::nullopt;
    default:
        return std::nullopt;
    }
}

void newExample(Program& program)
{
    ControlSurface& surface = program.surface;
    GameState& state = program.state;
    const int count = program.settings.numberCount;

    showBoardShape(surface, program.settings);
    program.random->reseed();
    buildChain(program);
    surface.setCaption(Control::Label11, 0, numberText(state.answer));
    shuffleValues(program);
    for (int n = 1; n <= count; ++n)
        surface.setCaption(Control::Label10, n - 1, numberText(state.values[static_cast<std::size_t>(n)]));
    clearOperationRow(surface);
    markAllFree(surface, count);
    state.remaining = static_cast<std::uint8_t>(count);
    state.pickState = NothingPicked;
}

}  // namespace zivoka
