// SPDX-License-Identifier: MIT
// The game's one window: it builds and owns the toolbar, the intro screen
// and the game, settings and help panels, and paints the paper beneath them.
#pragma once

#include "core/layout.h"
#include "core/operation.h"
#include "core/settings.h"

#include <QHash>
#include <QImage>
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

class Panel;
class PrintedOnPaper;
class Toolbar;

// The widgets the game's logic reaches, by their role on the window.
struct WindowWidgets {
    Toolbar* toolbar = nullptr;
    Panel* gamePanel = nullptr;
    Panel* settingsPanel = nullptr;
    Panel* helpPanel = nullptr;
    std::array<QPushButton*, kMaxNumberCount> numberButtons{};
    std::array<QLabel*, kMaxNumberCount> numberLabels{};
    std::array<QPushButton*, kOperationCount> operationButtons{};
    std::array<QLabel*, kOperationCount> previewLabels{};
    QLabel* answerLabel = nullptr;
    QPushButton* anotherExampleButton = nullptr;
    QPushButton* saveButton = nullptr;
    QScrollBar* countScrollBar = nullptr;
    std::array<QCheckBox*, 2> groupBoxes{};
    std::array<QRadioButton*, kRangeCount> rangeOptions{};
    QLabel* countLabel = nullptr;
};

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

    const WindowWidgets& widgets() const { return widgets_; }
    // The window is closed: by its close box, or because the program ended.
    bool programEnded() const { return ended_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow(qreal dpr);
    QWidget* buildControl(const layout::Place& place, qreal dpr);
    QWidget* makeControl(QWidget* parent, const layout::Place& place, qreal dpr);
    static QPixmap introPicture(const layout::Place& place, QSize size, qreal dpr);
    void findRoles();
    void settleStartingStates(qreal dpr);
    void decoratePanelWhenShown(Panel* panel, qreal dpr);
    template <class W>
    W* role(std::string_view name, int index = -1) const
    {
        const std::string full = layout::controlName(name, index);
        return dynamic_cast<W*>(built_.value(QString::fromUtf8(full.data(), static_cast<qsizetype>(full.size()))));
    }
    void prepareHiddenPanels();  // in the idle time after the first frame
    void releaseToolbar();

    QHash<QString, QWidget*> built_;  // every widget of the layout, by its name
    PrintedOnPaper* printed_ = nullptr;
    QImage paper_;
    // The intro screen as the build drew it, where it drew one for this scale.
    bool introPrinted_ = false;
    bool painted_ = false;
    WindowWidgets widgets_;
    bool ended_ = false;
};

}  // namespace zivoka::ui
