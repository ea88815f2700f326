// SPDX-License-Identifier: MIT
// The game's window as a surface: each control element of the view is one
// widget, drawn from the view; the widgets' signals go back as intents.
#pragma once

#include "core/surface.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <array>
#include <optional>
#include <string>
#include <vector>

class QTimer;
class QWidget;

class QAbstractSlider;

class QAction;

namespace zivoka::ui {

class Announcer;
class GameWindow;

class WindowSurface : public QObject, public Surface {
    Q_OBJECT

public:
    explicit WindowSurface(GameWindow& window);

    void apply(const View& view) override;

    GameWindow& window() const { return window_; }
    // The widget behind a control element; null for an element it lacks.
    // The toolbar's element 0 is the toolbar, 1 to 4 its buttons.
    QWidget* widget(Control control, int index = 0) const;
    // What the window shows of an element, read from its widget.
    std::string caption(Control control, int index = 0) const;
    int value(Control control, int index = 0) const;
    // The player asks for the solution (right click on the answer, or F3).
    void askForSolution();
    // A key or menu command; the paste brings the clipboard's text.
    void giveCommand(Command command);

private:
    void mapWidgets();
    void connectEvents();
    void connectElement(const ControlInfo& info, int index, QWidget* widget);
    void sendFromPlayer(const Intent& intent);
    void applyElement(Control control, int index, const ElementView& element);
    void showWindow();
    void tellKeysPastTheEnds(QAbstractSlider& slider, Control control, int index);
    void hideTheCoveredIntro(const View& view);
    void ask(const Prompt& prompt);
    static bool inReachOfTheKeyboard(const QWidget* widget);
    void moveKeyboardFocus(const View& view, const View* before, bool focusLost);
    void sayChangedName(const View& before, const View& view, const QWidget* focus);
    void keepKeyboardFocus(const std::optional<ElementRef>& target);
    void showBusy(bool busy);

    GameWindow& window_;
    std::array<std::vector<QWidget*>, kControlCount> widgets_;
    std::optional<View> shown_;
    QList<QAction*> menuActions_;  // a command's each, in the key table's order
    // While a view is drawn, the widgets' own signals are not the player's.
    bool drawing_ = false;
    // A search shows the busy cursor once it has run for a while.
    QTimer* busyDelay_ = nullptr;
    Announcer* announcer_ = nullptr;
    QStringList saying_;  // what the view being applied has to say
    // The keyboard came back to the window from a menu in this step, or
    // comes back from the box just answered.
    bool focusArrived_ = false;
    bool boxAnswered_ = false;
    std::vector<std::string_view> introCovered_;  // the intro's places hidden under the panel in front
    bool busyCursor_ = false;
};

}  // namespace zivoka::ui
