// SPDX-License-Identifier: MIT
// The desktop's side of bench/hint_engines.mjs, which runs the hint's engine
// of the desktop and of the page on the same boards, interleaved.
//   hint_engine_bench questions BOARDS [seed]   the boards' questions, as a JSON list of texts
//   hint_engine_bench answer                    answers questions from standard input
// A question comes as its length in bytes on a line, then its text; the
// answer goes back as the nanoseconds the answer took and its length on a
// line, then its text. The time is of what the page's worker does with a
// question: read it, answer it, write the answer.
#include "app/event_router.h"
#include "app/hint_text.h"
#include "core/json_text.h"
#include "core/memory_surface.h"
#include "core/program.h"
#include "core/random_source.h"
#include "engine/hint.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace zivoka {
namespace {

// Clicks a shown and enabled element of control at random; false where none is.
bool clickAny(MemorySurface& surface, Control control, int count, std::mt19937& random)
{
    std::vector<int> reachable;
    for (int i = 0; i < count; ++i)
        if (surface.reachable(control, i))
            reachable.push_back(i);
    if (reachable.empty())
        return false;
    return surface.click(control, reachable[random() % reachable.size()]);
}

// Boards of every count, group of operations and range in turn, half of them
// fresh and half after one to three merges a player might make, as the game's
// own clicks make them.
int printQuestions(int boards, unsigned seed)
{
    std::mt19937 random(seed);
    MemorySurface surface;
    Program program(std::make_unique<SeededRandomSource>(seed));
    EventRouter router(program, surface);
    router.redraw();
    std::printf("[");
    for (int board = 0; board < boards; ++board) {
        const int count = 3 + board % 8;
        const int group = board / 8 % 3;
        program.settings = {static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(group >= 1 ? 1 : 0),
                            static_cast<std::uint8_t>(group == 2 ? 1 : 0), static_cast<std::uint8_t>(board / 24 % 3)};
        surface.click(Control::Toolbar, 1);  // "Старт": a new example of these settings
        const int merges = board / 72 % 2 == 0 ? 0 : 1 + static_cast<int>(random() % 3);
        for (int m = 0; m < merges; ++m) {
            for (int attempt = 0; attempt < 16; ++attempt) {
                if (!clickAny(surface, Control::SlotButton, count, random) ||
                    !clickAny(surface, Control::SlotButton, count, random))
                    continue;
                if (clickAny(surface, Control::OperationButton, kOperationCount, random))
                    break;
            }
        }
        std::printf("%s%s", board ? ",\n" : "", jsonString(questionText(hintQuestion(program))).c_str());
    }
    std::printf("]\n");
    return 0;
}

int answerQuestions()
{
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::string question(static_cast<std::size_t>(std::atol(line.c_str())), '\0');
        std::cin.read(question.data(), static_cast<std::streamsize>(question.size()));
        const auto start = std::chrono::steady_clock::now();
        const auto read = questionFromText(question.c_str());
        const std::string answer = read ? answerText(answerHint(*read)) : std::string();
        const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start);
        std::cout << nanos.count() << ' ' << answer.size() << '\n' << answer << std::flush;
    }
    return 0;
}

}  // namespace
}  // namespace zivoka

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "questions" && argc > 2)
        return zivoka::printQuestions(std::atoi(argv[2]), argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 20270105u);
    if (mode == "answer")
        return zivoka::answerQuestions();
    std::fprintf(stderr, "usage: hint_engine_bench questions BOARDS [seed] | hint_engine_bench answer\n");
    return 2;
}
