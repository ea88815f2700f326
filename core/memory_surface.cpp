// SPDX-License-Identifier: MIT
// A surface without a window.
#include "memory_surface.h"

#include <utility>

namespace zivoka {

// Each view passed to apply is compared with the stored one, so that clipboard writes, focus moves
// and prompts take effect once, and then replaces it. The player's side, click, scrollTo and give,
// checks that stored view first and passes an intent to send, leaving view_ alone: a new value
// shows only once another view is applied. Prompts are answered inside apply, so scripted answers
// must be queued beforehand.
const ElementView& MemorySurface::element(Control control, int index) const
{
    // Static, because the function returns a reference that must outlive the call.
    static const ElementView none{};
    return hasElement(control, index) ? view_.at(control, index) : none;
}

void MemorySurface::apply(const View& view)
{
    if (view.windowShown && !view_.windowShown)
        ++windowShown_;
    // Compared by id, so a repeated view does not overwrite text set through setClipboardText.
    if (view.clipboard.id != clipboardWrites_) {
        clipboardWrites_ = view.clipboard.id;
        clipboard_ = view.clipboard.text;
    }
    // Must run before view_ is replaced, since focusMoved compares the two views. Without a new
    // request, focus stays put unless its element is unreachable in the new view.
    if (view.focus.target &&
        (focusMoved(view, &view_) || !focused_ || !zivoka::reachable(view, focused_->control, focused_->index)))
        focused_ = view.focus.target;
    view_ = view;
    if (view.prompt && view.prompt->id != lastPrompt_) {
        // Recorded before answering, so the same prompt arriving again is not answered twice.
        lastPrompt_ = view.prompt->id;
        answer(*view.prompt);
    }
}

// The answer goes back at once, as a player's would once the box is read.
void MemorySurface::answer(const Prompt& prompt)
{
    PromptAnswer given;
    if (prompt.kind == PromptKind::Message) {
        messages_.push_back({prompt.text, prompt.title, prompt.style});
        given.button = defaultAnswer_;
        if (!answers_.empty()) {
            given.button = answers_.front();
            answers_.pop_front();
        }
    } else {
        questions_.push_back(prompt.text);
        if (!textAnswers_.empty()) {
            given.text = std::move(textAnswers_.front());
            textAnswers_.pop_front();
        }
        // An empty string still counts as OK; only a missing text, scripted or because the queue
        // ran out, answers No.
        given.button = given.text ? kAnswerOk : kAnswerNo;
    }
    send(AnswerPrompt{prompt.id, std::move(given)});
}

bool MemorySurface::focusOn(Control control, int index)
{
    if (!reachable(control, index))
        return false;
    focused_ = ElementRef{control, index};
    return true;
}

void MemorySurface::scriptAnswers(std::vector<int> answers)
{
    // Replaces answers left over from an earlier script.
    answers_.assign(answers.begin(), answers.end());
}

void MemorySurface::scriptTextAnswers(std::vector<std::optional<std::string>> answers)
{
    textAnswers_.assign(answers.begin(), answers.end());
}

bool MemorySurface::click(Control control, int index)
{
    if (!reachable(control, index))
        return false;
    switch (infoOf(control).sends) {
    // True means the click was accepted, even though no intent goes out.
    case Sends::Nothing: return true;
    case Sends::Press: send(Press{control, index}); return true;
    case Sends::Value: break;
    }
    if (control == Control::RangeOption) {
        // As on the window: the chosen option stays chosen and says nothing.
        if (value(control, index) == 0)
            send(ChangeValue{control, index, 1});
        return true;
    }
    // Any nonzero value toggles to 0, and 0 to 1.
    send(ChangeValue{control, index, value(control, index) != 0 ? 0 : 1});
    return true;
}

bool MemorySurface::scrollTo(int value)
{
    if (!reachable(Control::CountScroll))
        return false;
    // The value goes out as given, with no range check here.
    send(ChangeValue{Control::CountScroll, 0, value});
    return true;
}

bool MemorySurface::give(Command command)
{
    if (commandNeedsTheGamePanel(command) && !visible(Control::GamePanel))
        return false;
    send(GiveCommand{command, clipboard_});
    return true;
}

std::vector<std::string> MemorySurface::controlLines() const
{
    // Hidden elements are listed too, in table order.
    std::vector<std::string> lines;
    for (const ControlInfo& info : kControls)
        for (int i = 0; i < info.elements; ++i)
            lines.push_back(elementLine(info.control, i, view_.at(info.control, i)));
    return lines;
}

}  // namespace zivoka
