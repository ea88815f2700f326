// SPDX-License-Identifier: MIT
// A control surface without a window: it keeps every property in memory,
// records message boxes and answers them from a script. Tests, benchmarks and
// the fuzzer play the game on it.
#pragma once

#include "control_surface.h"

#include <deque>
#include <array>
#include <string>
#include <vector>

namespace zivoka {

struct ShownMessage {
    std::string text;
    std::string title;
    int style = 0;
};

class MemorySurface : public ControlSurface {
public:
    void setCaption(Control control, int index, std::string_view text) override;
    std::string caption(Control control, int index) const override;
    void setVisible(Control control, int index, bool visible) override;
    void setEnabled(Control control, int index, bool enabled) override;
    void setValue(Control control, int index, int value) override;
    int value(Control control, int index) const override;
    void showWindow() override { ++windowShown_; }
    int messageBox(std::string_view text, std::string_view title, int style) override;
    void endProgram() override { ended_ = true; }
    std::optional<std::string> askText(std::string_view prompt, std::string_view title) override;
    void setClipboardText(std::string_view text) override { clipboard_.assign(text); }
    std::string clipboardText() const override { return clipboard_; }

    // A control never written reads as visible and enabled, as a fresh window's do.
    bool visible(Control control, int index = 0) const;
    bool enabled(Control control, int index = 0) const;

    // When on, setting a scroll bar, check box or option button value raises
    // its Change or Click event, as a real window may.
    void setRaiseEventsOnSetValue(bool raise) { raiseOnSetValue_ = raise; }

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

    // The player's key or menu command; false where it cannot be given now,
    // as for a command of the game panel while the panel is hidden.
    bool give(Command command);

    // Every control element's caption, visibility, enabled state and value,
    // a line each: two surfaces that show the same have the same lines.
    std::vector<std::string> controlLines() const;

    int windowShownCount() const { return windowShown_; }
    bool ended() const { return ended_; }

    // Whether the player can reach the control: it, and the panel it sits in, shown and enabled.
    bool reachable(Control control, int index = 0) const;
    // The player's click: refused (false) where the control cannot be reached.
    // Check boxes toggle and option buttons select before their event; a
    // click on the option already selected raises none.
    bool click(Control control, int index = 0);
    // The player drags the scroll bar.
    bool scrollTo(int value);

private:
    struct Properties {
        std::string caption;
        bool visible = true;
        bool enabled = true;
        int value = 0;
    };
    // Every control array of the window has at most ten elements; the
    // toolbar numbers its buttons from 1, so one more place is kept.
    static constexpr int kControlCount = static_cast<int>(Control::Toolbar1) + 1;
    static constexpr int kElementCount = 11;

    Properties* at(Control control, int index);
    const Properties* find(Control control, int index) const;
    void storeValue(Control control, int index, int value);

    std::array<std::array<Properties, kElementCount>, kControlCount> controls_{};
    std::vector<ShownMessage> messages_;
    std::deque<int> answers_;
    std::deque<std::optional<std::string>> textAnswers_;
    std::vector<std::string> questions_;
    std::string clipboard_;
    int defaultAnswer_ = kAnswerOk;
    int windowShown_ = 0;
    bool ended_ = false;
    bool raiseOnSetValue_ = false;
};

}  // namespace zivoka
