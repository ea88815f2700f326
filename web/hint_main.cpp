// SPDX-License-Identifier: MIT
// The hint's worker on the page: the engine's search alone, built for speed
// where the page's own module is built for size, answering the questions the
// page hands it as text.
#include "app/hint_text.h"
#include "engine/hint.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>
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

}  // extern "C"
