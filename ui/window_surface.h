// SPDX-License-Identifier: MIT
// The game's window offered to the logic as its control surface: each named
// control and element maps to one widget, and the widgets' signals are
// raised as the controls' events.
#pragma once

#include "core/control_surface.h"

#include <QObject>

#include <array>
#include <vector>

class QWidget;

namespace zivoka::ui {

class Form1;

class WindowSurface : public QObject, public ControlSurface {
    Q_OBJECT

public:
    explicit WindowSurface(Form1& window);

    void setCaption(Control control, int index, std::string_view text) override;
    std::string caption(Control control, int index) const override;
    void setVisible(Control control, int index, bool visible) override;
    void setEnabled(Control control, int index, bool enabled) override;
    void setValue(Control control, int index, int value) override;
    int value(Control control, int index) const override;
    void showWindow() override;
    int messageBox(std::string_view text, std::string_view title, int style) override;
    void endProgram() override;
    std::optional<std::string> askText(std::string_view prompt, std::string_view title) override;
    void setClipboardText(std::string_view text) override;
    std::string clipboardText() const override;

    Form1& window() const { return window_; }
    // The widget behind a control element; null for an element it lacks.
    // The toolbar's element 0 is the toolbar, 1 to 4 its buttons.
    QWidget* widget(Control control, int index = 0) const;
    // The player asks for the solution (right click on the answer, or F3);
    // only while the answer is in view.
    void askForSolution();
    // A key or menu command. Those that work on the example in play reach
    // the program only while the game panel is shown.
    void giveCommand(Command command);

private:
    void mapWidgets();
    void connectEvents();
    void keepKeyboardFocus();

    static constexpr std::size_t kControlCount = static_cast<std::size_t>(Control::Toolbar1) + 1;
    Form1& window_;
    std::array<std::vector<QWidget*>, kControlCount> widgets_;
};

}  // namespace zivoka::ui
