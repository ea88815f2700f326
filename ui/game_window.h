// SPDX-License-Identifier: MIT
// The game's one window: it builds and owns the toolbar, the intro screen
// and the game, settings and help panels, and paints the paper beneath them.
#pragma once

#include "core/controls.h"
#include "core/layout.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <array>

namespace zivoka::ui {

class Panel;
class PrintedOnPaper;

class GameWindow : public QWidget {
    Q_OBJECT

public:
    explicit GameWindow(QWidget* parent = nullptr);

    // The widget of an element of the control table: the one the layout
    // built under the element's name, or the toolbar's own button.
    QWidget* element(Control control, int index = 0) const;
    template <class W>
    W* element(Control control, int index = 0) const
    {
        return dynamic_cast<W*>(element(control, index));
    }
    // The widget the layout names so: "SlotButton_3"; null where it names none.
    QWidget* placed(std::string_view name) const
    {
        return built_.value(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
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
    void makeRangeOneTabStop();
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
    bool ended_ = false;
};

}  // namespace zivoka::ui
