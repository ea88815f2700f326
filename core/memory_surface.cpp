// SPDX-License-Identifier: MIT
// A control surface without a window.
#include "memory_surface.h"

#include <utility>

namespace zivoka {

namespace {

constexpr int kOptionCount = 3;

bool raisesOnValue(Control control)
{
    return control == Control::HScroll1 || control == Control::Check2 || control == Control::Option1;
}

// The frame a control sits in, or the control itself when it sits on the window.
Control frameOf(Control control)
{
    switch (control) {
    case Control::Command2:
    case Control::Label10:
    case Control::Command3:
    case Control::Label14:
    case Control::Label11:
    case Control::Command4:
        return Control::Frame1;
    case Control::Command1:
    case Control::HScroll1:
    case Control::Check2:
    case Control::Option1:
    case Control::Label1:
        return Control::Frame2;
    default:
        return control;
    }
}

}  // namespace

void MemorySurface::setCaption(Control control, int index, std::string_view text)
{
    if (Properties* p = at(control, index))
        p->caption.assign(text);
}

std::string MemorySurface::caption(Control control, int index) const
{
    const Properties* p = find(control, index);
    return p != nullptr ? p->caption : std::string();
}

void MemorySurface::setVisible(Control control, int index, bool visible)
{
    if (Properties* p = at(control, index))
        p->visible = visible;
}

void MemorySurface::setEnabled(Control control, int index, bool enabled)
{
    if (Properties* p = at(control, index))
        p->enabled = enabled;
}

void MemorySurface::storeValue(Control control, int index, int value)
{
    Properties* p = at(control, index);
    if (p == nullptr)
        return;
    // Option buttons form one group: selecting one clears the others.
    if (control == Control::Option1 && value != 0) {
        for (int j = 0; j < kOptionCount; ++j)
            at(control, j)->value = 0;
        value = 1;
    }
    p->value = value;
}

void MemorySurface::setValue(Control control, int index, int value)
{
    storeValue(control, index, value);
    if (raiseOnSetValue_ && raisesOnValue(control))
        raiseEvent(control, index);
}

int MemorySurface::value(Control control, int index) const
{
    const Properties* p = find(control, index);
    return p != nullptr ? p->value : 0;
}

int MemorySurface::messageBox(std::string_view text, std::string_view title, int style)
{
    messages_.push_back({std::string(text), std::string(title), style});
    if (answers_.empty())
        return defaultAnswer_;
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::optional<std::string> MemorySurface::askText(std::string_view prompt, std::string_view)
{
    questions_.emplace_back(prompt);
    if (textAnswers_.empty())
        return std::nullopt;
    std::optional<std::string> answer = std::move(textAnswers_.front());
    textAnswers_.pop_front();
    return answer;
}

void MemorySurface::scriptTextAnswers(std::vector<std::optional<std::string>> answers)
{
    textAnswers_.assign(answers.begin(), answers.end());
}

bool MemorySurface::visible(Control control, int index) const
{
    const Properties* p = find(control, index);
    return p == nullptr || p->visible;
}

bool MemorySurface::enabled(Control control, int index) const
{
    const Properties* p = find(control, index);
    return p == nullptr || p->enabled;
}

void MemorySurface::scriptAnswers(std::vector<int> answers)
{
    answers_.assign(answers.begin(), answers.end());
}

bool MemorySurface::reachable(Control control, int index) const
{
    const Control frame = frameOf(control);
    const bool frameShown = frame == control || visible(frame, 0);
    return frameShown && visible(control, index) && enabled(control, index);
}

bool MemorySurface::click(Control control, int index)
{
    if (!reachable(control, index))
        return false;
    if (control == Control::Check2) {
        storeValue(control, index, value(control, index) != 0 ? 0 : 1);
    } else if (control == Control::Option1) {
        // As on the window: the selected option stays selected and says nothing.
        if (value(control, index) != 0)
            return true;
        storeValue(control, index, 1);
    }
    raiseEvent(control, index);
    return true;
}

std::vector<std::string> MemorySurface::controlLines() const
{
    std::vector<std::string> lines;
    for (int c = 0; c < kControlCount; ++c)
        for (int i = 0; i < kElementCount; ++i) {
            const Properties& p = controls_[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)];
            lines.push_back(std::to_string(c) + "/" + std::to_string(i) + " \"" + p.caption + "\" " +
                            (p.visible ? "shown " : "hidden ") + (p.enabled ? "enabled " : "disabled ") +
                            std::to_string(p.value));
        }
    return lines;
}

bool MemorySurface::give(Command command)
{
    if (commandNeedsTheGamePanel(command) && !visible(Control::Frame1))
        return false;
    raiseCommand(command);
    return true;
}

bool MemorySurface::scrollTo(int value)
{
    if (!reachable(Control::HScroll1, 0))
        return false;
    storeValue(Control::HScroll1, 0, value);
    raiseEvent(Control::HScroll1, 0);
    return true;
}

MemorySurface::Properties* MemorySurface::at(Control control, int index)
{
    return const_cast<Properties*>(std::as_const(*this).find(control, index));
}

const MemorySurface::Properties* MemorySurface::find(Control control, int index) const
{
    const int c = static_cast<int>(control);
    if (c < 0 || c >= kControlCount || index < 0 || index >= kElementCount)
        return nullptr;
    return &controls_[static_cast<std::size_t>(c)][static_cast<std::size_t>(index)];
}

}  // namespace zivoka
