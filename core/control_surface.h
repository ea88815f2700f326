// SPDX-License-Identifier: MIT
// The only way the game logic reaches the window: named controls and the few
// properties the logic reads and writes, message boxes and the end of the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zivoka {

enum class Control {
    Frame1,    // game panel
    Frame2,    // settings panel
    Frame3,    // help panel
    Command2,  // number buttons 0..9, their caption is the slot's mark
    Label10,   // number labels 0..9
    Command3,  // operation buttons 0..5
    Label14,   // operation previews 0..5
    Label11,   // the answer
    Command4,  // "Другой пример!"
    Command1,  // "Записать"
    HScroll1,  // count of numbers, 3 to 10
    Check2,    // operation groups 0..1
    Option1,   // number range 0..2
    Label1,    // count of numbers text
    Toolbar1,  // toolbar, buttons 1..4
};

// Message box styles and answers, by their numbers.
inline constexpr int kStyleCritical = 16;     // OK, critical-stop icon
inline constexpr int kStyleQuestionYesNo = 36;  // Yes and No, question icon
inline constexpr int kStyleExclamation = 48;  // OK, exclamation icon
inline constexpr int kStyleInformation = 64;  // OK, information icon
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

// What the player can ask for beyond the controls: by keys and by the game
// panel's context menu.
enum class Command {
    Undo,
    Redo,
    Hint,
    CopyExample,
    OpenExample,    // asks for a code
    PasteExample,   // the code on the clipboard, else asks for one
    ExampleOfTheDay,
    Statistics,
};

// Undo, redo, the hint and the copy work on the example in play: like the
// game panel's buttons, they reach the program only while it is shown.
constexpr bool commandNeedsTheGamePanel(Command command)
{
    return command == Command::Undo || command == Command::Redo || command == Command::Hint ||
           command == Command::CopyExample;
}

// Receives the controls' events: a click, a scroll-bar change, a toolbar
// button (index 1..4), or the player asking the answer label for the
// solution; and the player's commands.
class ControlEvents {
public:
    virtual ~ControlEvents() = default;
    virtual void controlEvent(Control control, int index) = 0;
    virtual void command(Command) {}
};

class ControlSurface {
public:
    virtual ~ControlSurface() = default;

    virtual void setCaption(Control control, int index, std::string_view text) = 0;
    // Exactly the text last set.
    virtual std::string caption(Control control, int index) const = 0;
    virtual void setVisible(Control control, int index, bool visible) = 0;
    virtual void setEnabled(Control control, int index, bool enabled) = 0;
    // Scroll bar position, check box 0/1, option button 1 when selected.
    // Setting a value may raise the control's own event before it returns.
    virtual void setValue(Control control, int index, int value) = 0;
    virtual int value(Control control, int index) const = 0;

    virtual void showWindow() = 0;
    // Modal; returns the button pressed (kAnswerYes, kAnswerNo, kAnswerOk).
    virtual int messageBox(std::string_view text, std::string_view title, int style) = 0;
    virtual void endProgram() = 0;

    // A modal question for one line of text; empty when the player cancels.
    virtual std::optional<std::string> askText(std::string_view prompt, std::string_view title) = 0;
    virtual void setClipboardText(std::string_view text) = 0;
    virtual std::string clipboardText() const = 0;

    void setEventHandler(ControlEvents* handler) { handler_ = handler; }

protected:
    void raiseEvent(Control control, int index)
    {
        if (handler_ != nullptr)
            handler_->controlEvent(control, index);
    }

    void raiseCommand(Command command)
    {
        if (handler_ != nullptr)
            handler_->command(command);
    }

private:
    ControlEvents* handler_ = nullptr;
};

}  // namespace zivoka
