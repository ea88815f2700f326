// SPDX-License-Identifier: MIT
// Arbitrary text as an example code, typed or pasted: a code that reads
// names settings in range and writes back as itself; opened, it deals an
// example its own chain wins; its hint and its copied line hold up.
#include "app/commands.h"
#include "app/event_router.h"
#include "core/example_code.h"
#include "core/memory_surface.h"
#include "core/program.h"
#include "core/texts.h"
#include "fuzz_check.h"
#include "support/invariants.h"
#include "support/replay.h"
#include "support/seeded_random.h"

#include <cstdint>
#include <string>

namespace {

using namespace zivoka;
using zivoka::fuzz::check;

bool inRange(const Settings& s)
{
    return s.numberCount >= kMinNumberCount && s.numberCount <= kMaxNumberCount && s.mulDivEnabled <= 1 &&
           s.rootPowEnabled <= 1 && s.rangeIndex < kRangeCount;
}

void checkBoard(const Program& program, const MemorySurface& surface)
{
    const std::string problem = test::disagreement(program, surface);
    check(problem.empty(), problem.c_str());
}

void checkCode(const ExampleCode& code)
{
    check(inRange(code.settings), "a code names settings in range");
    check(code.seed <= kExampleSeedMask, "a code's seed fits its eight characters");
    const std::string text = codeText(code);
    check(text.size() == 15, "a code is written in fifteen characters");
    check(parseCode(text) == code, "a code reads back from its own text");
}

// The text pasted into a game: the code it holds opens, the example's own
// chain wins it, the hint names a step or says there is none, and the copied
// line carries the same code.
void openAndPlay(const std::string& text, const std::optional<ExampleCode>& code)
{
    MemorySurface surface;
    Program program(std::make_unique<SeededRandomSource>(1));
    EventRouter router(program, surface);
    router.redraw();
    surface.scriptAnswers({});
    surface.setDefaultAnswer(kAnswerNo);
    surface.scriptTextAnswers({});
    surface.setClipboardText(text);
    surface.give(Command::PasteExample);
    if (!code) {
        check(!surface.visible(Control::GamePanel), "text without a code opens no example");
        return;
    }
    check(program.settings == code->settings, "the example is played by the code's settings");
    checkBoard(program, surface);

    surface.clearMessages();
    surface.give(Command::Hint);
    check(surface.messages().size() == 1 && surface.messages()[0].title == std::string(texts::kHintTitle),
          "a hint is one box");
    surface.give(Command::CopyExample);
    const std::string line = surface.clipboardText();
    check(line.find(codeText(*code)) != std::string::npos, "the copied line carries the code");

    const test::ReplayClicks clicks{[&](int slot) { return surface.click(Control::SlotButton, slot); },
                                    [&](int k) { return surface.click(Control::OperationButton, k); }};
    const test::ReplayResult replay = test::replayExample(program, clicks);
    check(replay.problem.empty(), replay.problem.c_str());
    check(!surface.messages().empty() && surface.messages().back().title == std::string(texts::kVictoryTitle),
          "the example's own chain wins it");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 256)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<ExampleCode> code = parseCode(text);
    if (code)
        checkCode(*code);
    // Pasted, a line that is not itself a code can still hold one among its words.
    const std::optional<ExampleCode> pasted = findCode(text);
    if (pasted)
        checkCode(*pasted);
    check(!code || pasted == code, "a text that is a code is found as itself");
    openAndPlay(text, pasted);
    return 0;
}
