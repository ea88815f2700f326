// SPDX-License-Identifier: MIT
// The hint's worker on the page: the engine's search alone, built for speed
// where the page's own module is built for size, answering the questions the
// page hands it as text.
#include "app/hint_text.h"
#include "core/program.h"
#include "core/random_source.h"
#include "engine/example_generator.h"
#include "engine/hint.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

extern "C" {

// The answer to a hint's question, both as text. The caller frees it; a text
// that is no question gets none.
EMSCRIPTEN_KEEPALIVE char* zivoka_hint_answer(const char* question)
{
    const auto read = zivoka::questionFromText(question);
    if (!read)
        return nullptr;
    const std::string answer = zivoka::answerText(zivoka::answerHint(*read));
    char* copy = static_cast<char*>(std::malloc(answer.size() + 1));
    std::memcpy(copy, answer.c_str(), answer.size() + 1);
    return copy;
}

// The browser compiles each function of the module on its first call: in the
// idle time after the worker starts, hints are answered once out of sight,
// a board still on its example's way and one off it, so that the player's
// first hint pays for none of it.
EMSCRIPTEN_KEEPALIVE void zivoka_hint_prepare()
{
    zivoka::Program program(std::make_unique<zivoka::SeededRandomSource>(2004));
    program.settings = {6, 1, 1, 1};
    zivoka::newExample(program);
    zivoka::HintQuestion question = zivoka::hintQuestion(program);
    std::free(zivoka_hint_answer(zivoka::questionText(question).c_str()));
    question.live.back() += 1.0f;  // off the example's way: the search's turn
    std::free(zivoka_hint_answer(zivoka::questionText(question).c_str()));
}

}  // extern "C"
