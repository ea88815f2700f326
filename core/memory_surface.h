// SPDX-License-Identifier: MIT
// A surface without a window: it keeps the last view in memory, records the
// questions asked and answers them from a script. Tests, benchmarks and the
// fuzzer play the game on it as a player would.
#pragma once

#include "surface.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace zivoka {

struct ShownMessage {
    std::string text;
    std::string title;
    int style = 0;
};

class MemorySurface : public Surface {
public:
    void apply(const View& view) override;

    // What the last view shows of an element; before any view, a fresh
    // window's: no caption, shown and enabled.
    std::string caption(Control control, int index = 0) const { return element(control, index).caption; }
    bool visible(Control control, int index = 0) const { return element(control, index).visible; }
    bool enabled(Control control, int index = 0) const { return element(control, index).enabled; }
    int value(Control control, int index = 0) const { return element(control, index).value; }
    std::string name(Control control, int index = 0) const { return element(control, index).name; }
    const View& view() const { return view_; }

    // Answers for the next message boxes, in order; once used up, every box
    // is answered with the default.
    void scriptAnswers(std::vector<int> answers);
    void setDefaultAnswer(int answer) { defaultAnswer_ = answer; }
    const std::vector<ShownMessage>& messages() const { return messages_; }
    void clearMessages() { messages_.clear(); }

    // Answers for the next text questions, in order; once used up, the player cancels.
    void scriptTextAnswers(std::vector<std::optional<std::string>> answers);
    // The prompts asked so far.
    const std::vector<std::string>& questions() const { return questions_; }

    // The player's clipboard: what the game put there, or what the test did.
    void setClipboardText(std::string_view text) { clipboard_.assign(text); }
    std::string clipboardText() const { return clipboard_; }

    // The player's key or menu command; false where it cannot be given now,
    // as for a command of the game panel while the panel is hidden.
    bool give(Command command);
    // The player's Escape.
    void escape() { send(CancelSearch{}); }
    // A key of play for the element: the game presses it, or says why not.
    void pressKey(Control control, int index = 0) { send(Press{control, index, true}); }

    // Every control element's caption, visibility, enabled state, value and
    // screen-reader words, a line each: two surfaces that show the same have the same lines.
    std::vector<std::string> controlLines() const;

    // The element the keyboard is on, as a window would move it: where the
    // game sends it, and away from a control gone out of reach.
    std::optional<ElementRef> focused() const { return focused_; }
    // The player moves the keyboard there (Tab); false where it cannot be reached.
    bool focusOn(Control control, int index = 0);

    int windowShownCount() const { return windowShown_; }
    bool ended() const { return view_.ended; }

    // Whether the player can reach the element: it, and the panel it sits in, shown and enabled.
    bool reachable(Control control, int index = 0) const { return zivoka::reachable(view_, control, index); }
    // The player's click: refused (false) where the element cannot be
    // reached. A check box toggles, an option is chosen; a click on the
    // option already chosen sends nothing.
    bool click(Control control, int index = 0);
    // The player drags the scroll bar.
    bool scrollTo(int value);

private:
    const ElementView& element(Control control, int index) const;
    void answer(const Prompt& prompt);

    View view_;
    std::optional<ElementRef> focused_;
    std::uint32_t lastPrompt_ = 0;
    std::vector<ShownMessage> messages_;
    std::deque<int> answers_;
    std::deque<std::optional<std::string>> textAnswers_;
    std::vector<std::string> questions_;
    std::string clipboard_;
    std::uint32_t clipboardWrites_ = 0;
    int defaultAnswer_ = kAnswerOk;
    int windowShown_ = 0;
};

}  // namespace zivoka
