// SPDX-License-Identifier: MIT
// Dealing by level, against the settings as they deal: per count and level,
// the time to deal an example (median, slowest), the share of dealt examples
// inside the level's band, how often a random player wins, and how large
// the answer and the numbers on the way get. A random player merges two
// numbers on the board and an operation the board offers for them, all
// offered merges alike, until one number is left.
//   level_bench [examples a row] [games a board] [settings: ×÷ ^√ range]
#include "engine/example_generator.h"
#include "engine/hint.h"
#include "engine/level_bands.h"
#include "engine/operation_previews.h"

#include "core/program.h"
#include "core/random_source.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace zivoka {
namespace {

struct Offer {
    std::size_t first;
    std::size_t second;
    std::int16_t result;
};

bool randomPlayerWins(std::vector<std::int16_t> board, std::int16_t answer, const Settings& settings, Pcg32& chance)
{
    std::vector<Offer> offers;
    while (board.size() > 1) {
        offers.clear();
        for (std::size_t i = 0; i < board.size(); ++i)
            for (std::size_t j = 0; j < board.size(); ++j)
                if (i != j)
                    for (const OperationPreview& preview : previewOperations(board[i], board[j], settings))
                        if (preview.offered)
                            offers.push_back({i, j, static_cast<std::int16_t>(preview.result)});
        if (offers.empty())
            return false;
        const Offer offer = offers[chance() % offers.size()];
        std::vector<std::int16_t> next;
        for (std::size_t k = 0; k < board.size(); ++k)
            if (k != offer.first && k != offer.second)
                next.push_back(board[k]);
        next.push_back(offer.result);
        board = std::move(next);
    }
    return board.front() == answer;
}

template <class T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Row {
    std::vector<double> dealMs;
    int inBand = 0;
    long wins = 0;
    long games = 0;
    std::vector<int> answers;
    std::vector<int> largest;
};

}  // namespace
}  // namespace zivoka

int main(int argc, char** argv)
{
    using namespace zivoka;
    const int examples = argc > 1 ? std::atoi(argv[1]) : 100;
    const int games = argc > 2 ? std::atoi(argv[2]) : 1000;
    const int mulDiv = argc > 3 ? std::atoi(argv[3]) : 1;
    const int rootPow = argc > 4 ? std::atoi(argv[4]) : 0;
    const int range = argc > 5 ? std::atoi(argv[5]) : 1;
    std::printf("| numbers | level | deal median ms | deal slowest ms | in band | random player wins | "
                "answer median | largest median |\n|---|---|---|---|---|---|---|---|\n");
    for (int count = kMinNumberCount; count <= kMaxNumberCount; ++count) {
        const Settings settings{static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(mulDiv),
                                static_cast<std::uint8_t>(rootPow), static_cast<std::uint8_t>(range)};
        const LevelBand& band = levelBandFor(settings);
        std::vector<Program> programs;
        std::array<Row, kLevels.size()> rows;
        for (const LevelInfo& info : kLevels) {
            programs.emplace_back(std::make_unique<SeededRandomSource>(90000 + count));
            programs.back().settings = settings;
            programs.back().level = info.level;
        }
        Pcg32 chance;
        chance.seed(static_cast<std::uint64_t>(count), 11);
        // The levels take turns, one example each, so that the machine's
        // moods fall on all of them alike.
        for (int e = 0; e < examples; ++e)
            for (std::size_t l = 0; l < kLevels.size(); ++l) {
                Program& program = programs[l];
                Row& row = rows[l];
                const auto start = std::chrono::steady_clock::now();
                newExample(program);
                row.dealMs.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
                const std::vector<float> live = liveNumbers(program);
                const std::vector<std::int16_t> board(live.begin(), live.end());
                const auto answer = static_cast<std::int16_t>(program.state.answer);
                const LevelMeasure measure = measureForLevel(board, answer, program.chain, settings);
                row.inBand += distanceFromLevel(kLevels[l].level, measure, band) == 0.0 ? 1 : 0;
                for (int g = 0; g < games; ++g)
                    row.wins += randomPlayerWins(board, answer, settings, chance) ? 1 : 0;
                row.games += games;
                row.answers.push_back(std::abs(answer));
                row.largest.push_back(measure.largestOnTheWay);
            }
        for (std::size_t l = 0; l < kLevels.size(); ++l) {
            const Row& row = rows[l];
            std::printf("| %d | %s | %.3f | %.1f | %d %% | %.4f %% | %d | %d |\n", count,
                        std::string(kLevels[l].name).c_str(), median(row.dealMs),
                        *std::max_element(row.dealMs.begin(), row.dealMs.end()), 100 * row.inBand / examples,
                        100.0 * static_cast<double>(row.wins) / static_cast<double>(row.games), median(row.answers),
                        median(row.largest));
        }
        std::fflush(stdout);
    }
    return 0;
}
