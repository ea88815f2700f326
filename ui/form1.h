// SPDX-License-Identifier: MIT
// The game's one window: toolbar, intro screen and the game, settings and help
// panels, offered to the logic as its control surface.
#pragma once

#include "core/control_surface.h"

#include <QPixmap>
#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace zivoka::ui {

class Toolbar;

class Form1 : public QWidget, public ControlSurface {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

    void setCaption(Control control, int index, std::string_view text) override;
    std::string caption(Control control, int index) const override;
    void setVisible(Control control, int index, bool visible) override;
    void setEnabled(Control control, int index, bool enabled) override;
    void setValue(Control control, int index, int value) override;
    int value(Control control, int index) const override;
    void showWindow() override;
    int messageBox(std::string_view text, std::string_view title, int style) override;
    void endProgram() override;

    // The widget behind a control of the surface; null for an index it lacks.
    QWidget* widget(Control control, int index = 0) const;
    // The player asks for the solution (right click on the answer, or F3);
    // only while the answer is in view.
    void askForSolution();
    bool programEnded() const { return ended_; }

    using QWidget::setEnabled;
    using QWidget::setVisible;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow(qreal dpr);
    void buildIntro(qreal dpr);
    void buildGamePanel(qreal dpr);
    void buildSettingsPanel();
    void buildHelpPanel(qreal dpr);
    void connectEvents();
    void describeForScreenReaders();
    void describeSlot(int slot);

    QPixmap paper_;
    Toolbar* toolbar_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QGroupBox* frame3_ = nullptr;
    std::array<QPushButton*, 10> command2_{};
    std::array<QLabel*, 10> label10_{};
    std::array<QPushButton*, 6> command3_{};
    std::array<QLabel*, 6> label14_{};
    QLabel* label11_ = nullptr;
    QPushButton* command4_ = nullptr;
    QPushButton* command1_ = nullptr;
    QScrollBar* hscroll1_ = nullptr;
    std::array<QCheckBox*, 2> check2_{};
    std::array<QRadioButton*, 3> option1_{};
    QLabel* label1_ = nullptr;
    bool ended_ = false;
};

}  // namespace zivoka::ui
