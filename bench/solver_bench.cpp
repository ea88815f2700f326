// SPDX-License-Identifier: MIT
// The hint's solver over the boards a player meets: fresh examples and
// examples one to three random merges in, for every count, every group of
// operations and every range. For each kind of board: the median, the 99th
// percentile and the slowest time to the answer, how many answers the reach
// table gave, and every answer checked (a way replayed by the rules to the
// answer, an "impossible" against the full reach table).
//   solver_bench [boards per kind, 2000 unless given] [seed]
#include "engine/example_generator.h"
#include "engine/hint.h"
#include "engine/operation_previews.h"
#include "engine/reach_table.h"
#include "engine/solver.h"
#include "support/seeded_random.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace zivoka {
namespace {

// A board of the example in play after a few merges the player might make:
// two live numbers and an operation the board offers, at random.
std::vector<float> afterRandomMerges(std::vector<float> numbers, const Settings& settings, int merges, std::mt19937& random)
{
    for (int m = 0; m < merges && numbers.size() > 2; ++m) {
        for (int attempt = 0; attempt < 64; ++attempt) {
            const std::size_t i = random() % numbers.size();
            const std::size_t j = random() % numbers.size();
            if (i == j)
                continue;
            const Previews previews = previewOperations(static_cast<std::int16_t>(numbers[i]), static_cast<std::int16_t>(numbers[j]), settings);
            std::vector<double> offered;
            for (const OperationPreview& p : previews)
                if (p.offered)
                    offered.push_back(p.result);
            if (offered.empty())
                continue;
            const double result = offered[random() % offered.size()];
            numbers.erase(numbers.begin() + static_cast<long>(std::max(i, j)));
            numbers.erase(numbers.begin() + static_cast<long>(std::min(i, j)));
            numbers.push_back(static_cast<float>(result));
            break;
        }
    }
    return numbers;
}

// Whether the solver's answer holds: its way merges numbers on the board by
// offered operations down to the answer, or the full table agrees there is none.
bool checked(const std::vector<float>& numbers, const Settings& settings, float answer, const SolverResult& result)
{
    std::vector<std::int16_t> board(numbers.begin(), numbers.end());
    if (result.verdict == SolverResult::Verdict::Impossible)
        return !ReachTable(board, settings).reaches(static_cast<std::int16_t>(answer)) || answer != std::nearbyint(answer);
    for (const SolverStep& step : result.steps) {
        auto a = std::find(board.begin(), board.end(), step.a);
        if (a == board.end())
            return false;
        board.erase(a);
        auto b = std::find(board.begin(), board.end(), step.b);
        if (b == board.end())
            return false;
        board.erase(b);
        const OperationPreview p = previewOf(previewOperations(step.a, step.b, settings), step.operation);
        if (!p.offered || p.result != step.result)
            return false;
        board.push_back(step.result);
    }
    return board.size() == 1 && static_cast<float>(board[0]) == answer;
}

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

}  // namespace
}  // namespace zivoka

int main(int argc, char** argv)
{
    using namespace zivoka;
    const int boards = argc > 1 ? std::atoi(argv[1]) : 2000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 20261222u;
    std::mt19937 random(seed);
    Program program(std::make_unique<SeededRandomSource>(seed));
    std::printf("| numbers | operations | board | median ms | p99 ms | slowest ms | by the table | impossible | wrong |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    int wrongTotal = 0;
    for (int count = 3; count <= 10; ++count)
        for (int group = 0; group < 3; ++group)
            for (int midGame = 0; midGame <= 1; ++midGame) {
                const std::uint8_t mulDiv = group >= 1 ? 1 : 0;
                const std::uint8_t rootPow = group == 2 ? 1 : 0;
                std::vector<double> times;
                int byTable = 0;
                int impossible = 0;
                int wrong = 0;
                for (int board = 0; board < boards; ++board) {
                    program.settings = {static_cast<std::uint8_t>(count), mulDiv, rootPow,
                                        static_cast<std::uint8_t>(board % 3)};
                    newExample(program);
                    std::vector<float> numbers = liveNumbers(program);
                    if (midGame)
                        numbers = afterRandomMerges(numbers, program.settings, 1 + static_cast<int>(random() % 3), random);
                    const auto start = std::chrono::steady_clock::now();
                    const SolverResult result = solve(numbers, program.settings, program.state.answer);
                    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
                    byTable += result.byTable;
                    impossible += result.verdict == SolverResult::Verdict::Impossible;
                    wrong += !checked(numbers, program.settings, program.state.answer, result);
                }
                wrongTotal += wrong;
                const char* groups[] = {"+ −", "+ − × ÷", "all six"};
                std::printf("| %d | %s | %s | %.3f | %.2f | %.1f | %d | %d | %d |\n", count, groups[group],
                            midGame ? "1–3 merges in" : "fresh", percentile(times, 0.5), percentile(times, 0.99),
                            *std::max_element(times.begin(), times.end()), byTable, impossible, wrong);
                std::fflush(stdout);
            }
    return wrongTotal == 0 ? 0 : 1;
}
