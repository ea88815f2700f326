// SPDX-License-Identifier: MIT
// The game's window.
#include "game_window.h"

#include "fonts.h"
#include "pictures.h"
#include "toolbar.h"
#include "twips.h"
#include "widgets.h"
#include "window_texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <utility>
#include <vector>

namespace zivoka::ui {

namespace {

constexpr QSize kClientSize{layout::pixels(layout::kClientWidth), layout::pixels(layout::kClientHeight)};

Qt::Alignment alignmentOf(layout::Align align)
{
    switch (align) {
    case layout::Align::TopLeft: return Qt::AlignLeft | Qt::AlignTop;
    case layout::Align::TopCenter: return Qt::AlignHCenter | Qt::AlignTop;
    case layout::Align::CenterLeft: return Qt::AlignLeft | Qt::AlignVCenter;
    case layout::Align::Center: break;
    }
    return Qt::AlignCenter;
}

QString resourceOf(std::string_view picture)
{
    return QStringLiteral(":/") + toQString(picture);
}

// A widget of the layout with its name, place, font and first caption.
template <class W>
W* placeControl(QWidget* parent, const layout::Place& where)
{
    auto* widget = ui::place<W>(parent, toQString(where.name), twipsRect(where.rect), gameFont(where.font));
    if constexpr (requires { widget->setText(QString()); }) {
        if (!where.text.empty())
            widget->setText(toQString(where.text));
    }
    return widget;
}

QLabel* makeInkedLabel(QWidget* parent, const layout::Place& place)
{
    QLabel* label = makeLabel(parent, toQString(place.name), toQString(place.text), twipsRect(place.rect),
                              gameFont(place.font), alignmentOf(place.align));
    label->setWordWrap(place.wraps);
    if (place.ink == layout::Ink::Link) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colourOf(layout::kLinkText));
        label->setPalette(palette);
    }
    return label;
}

QLabel* makeDisplay(QWidget* parent, const layout::Place& place)
{
    QLabel* label = makeInkedLabel(parent, place);
    paintDisplay(label, colourOf(place.ink == layout::Ink::Answer ? layout::kAnswerFigures : layout::kNumberFigures));
    return label;
}

QScrollBar* makeCountScrollBar(QWidget* parent, const layout::Place& place)
{
    auto* scroll = placeControl<QScrollBar>(parent, place);
    scroll->setOrientation(Qt::Horizontal);
    // Scroll bars invert their keys for scrolling a view; this one sets a
    // count, so the right arrow key means more.
    scroll->setInvertedControls(false);
    scroll->setRange(kMinNumberCount, kMaxNumberCount);
    scroll->setSingleStep(1);
    scroll->setPageStep(1);
    scroll->setValue(kMinNumberCount);
    return scroll;
}

// Qt moves among options by where they stand, so Up and Down find nothing
// in a row of them; in every desktop's option group they choose the option
// before and after, as Left and Right do.
class ArrowsAlongTheRow : public QObject {
public:
    explicit ArrowsAlongTheRow(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down)
            return false;
        QKeyEvent along(QEvent::KeyPress, key->key() == Qt::Key_Up ? Qt::Key_Left : Qt::Key_Right, key->modifiers());
        QCoreApplication::sendEvent(watched, &along);
        return true;
    }
};

}  // namespace

GameWindow::GameWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    const qreal dpr = drawingScale(qApp->devicePixelRatio());
    buildWindow(dpr);
    for (const layout::Place& place : layout::kPlaces)
        built_.insert(toQString(place.name), buildControl(place, dpr));
    makeRangeOneTabStop();
    settleStartingStates(dpr);
}

// The range's options are one stop of Tab, at the option chosen, as in every
// desktop's option groups; the arrows, all four, go from option to option.
void GameWindow::makeRangeOneTabStop()
{
    for (int i = 0; i < infoOf(Control::RangeOption).elements; ++i) {
        auto* option = element<QRadioButton>(Control::RangeOption, i);
        const auto stopHereIfChosen = [option](bool chosen) {
            option->setFocusPolicy(chosen ? Qt::StrongFocus : Qt::ClickFocus);
        };
        stopHereIfChosen(option->isChecked());
        connect(option, &QRadioButton::toggled, option, stopHereIfChosen);
        option->installEventFilter(new ArrowsAlongTheRow(option));
    }
}

void GameWindow::buildWindow(qreal dpr)
{
    setObjectName(QStringLiteral("GameWindow"));
    setWindowTitle(QString::fromUtf8(zivoka::texts::kWindowTitle));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(kClientSize);
    setFont(gameFont(layout::Font::Small));
    setWindowIcon(cubeIcon(dpr));
    paper_ = shippedIntro(dpr);
    introPrinted_ = !paper_.isNull();
    if (!introPrinted_)
        paper_ = paperPixmap(dpr).toImage();
    if (introPrinted_)
        printed_ = new PrintedOnPaper(this);
}

// One widget of the layout, in the panel the layout puts it in. Where the
// build printed the intro screen on the paper, its widgets stand for the
// screen reader and paint nothing: no font, SVG or artwork is drawn before
// the first frame.
QWidget* GameWindow::buildControl(const layout::Place& place, qreal dpr)
{
    QWidget* parent = place.parent.empty() ? this : built_.value(toQString(place.parent));
    QWidget* widget = makeControl(parent, place, dpr);
    if (place.intro && printed_ != nullptr)
        printed_->print(widget);
    return widget;
}

QWidget* GameWindow::makeControl(QWidget* parent, const layout::Place& place, qreal dpr)
{
    const QString name = toQString(place.name);
    const QRect rect = twipsRect(place.rect);
    switch (place.kind) {
    case layout::Kind::Toolbar: {
        auto* toolbar = new Toolbar(dpr, parent);
        toolbar->setGeometry(rect);
        // Where the build printed the toolbar at rest on the paper, it paints
        // nothing until the first frame is up: that frame needs no font.
        toolbar->setAutoFillBackground(printed_ == nullptr);
        if (printed_ != nullptr) {
            printed_->print(toolbar);
            for (int i = 1; i <= Toolbar::kButtonCount; ++i)
                printed_->print(toolbar->button(i));
        }
        return toolbar;
    }
    case layout::Kind::Panel: return makePanel(parent, name, toQString(place.text), rect, gameFont(place.font));
    case layout::Kind::Label: return makeInkedLabel(parent, place);
    case layout::Kind::Display: return makeDisplay(parent, place);
    case layout::Kind::Picture: return makePicture(parent, name, rect, introPicture(place, rect.size(), dpr));
    case layout::Kind::Line: {
        const layout::PixelRect line = layout::pixelRectOf(place);
        return makeLine(parent, name, QPoint(line.left, line.top), QPoint(line.left + line.width - 1, line.top));
    }
    case layout::Kind::Button: {
        auto* button = placeControl<QPushButton>(parent, place);
        if (!place.picture.empty())
            button->setIconSize(kOperationIconSize);
        return button;
    }
    case layout::Kind::CheckBox: return placeControl<QCheckBox>(parent, place);
    case layout::Kind::OptionButton: return placeControl<QRadioButton>(parent, place);
    case layout::Kind::ScrollBar: return makeCountScrollBar(parent, place);
    }
    return nullptr;
}

// The intro's pictures are there from the start; the panels' are drawn when
// a panel is first shown.
QPixmap GameWindow::introPicture(const layout::Place& place, QSize size, qreal dpr)
{
    if (!place.intro)
        return QPixmap();
    if (place.picture == "title")
        return titleArtwork(dpr);
    return svgPixmap(resourceOf(place.picture), size, dpr);
}

QWidget* GameWindow::element(Control control, int index) const
{
    if (control == Control::Toolbar) {
        auto* toolbar = role<Toolbar>("Toolbar");
        return index == 0 ? static_cast<QWidget*>(toolbar) : toolbar->button(index);
    }
    return placed(elementId(control, index));
}

void GameWindow::settleStartingStates(qreal dpr)
{
    for (const layout::StartingState& state : layout::kStartingStates) {
        auto* button = role<QAbstractButton>(state.name);
        button->setChecked(state.checked);
        button->setEnabled(state.enabled);
    }
    decoratePanelWhenShown(element<Panel>(Control::GamePanel), dpr);
    decoratePanelWhenShown(element<Panel>(Control::HelpPanel), dpr);
}

// Every picture of a panel, drawn on its first showing.
void GameWindow::decoratePanelWhenShown(Panel* panel, qreal dpr)
{
    std::vector<std::pair<const layout::Place*, QWidget*>> pictured;
    for (const layout::Place& place : layout::kPlaces)
        if (!place.picture.empty() && toQString(place.parent) == panel->objectName())
            pictured.emplace_back(&place, built_.value(toQString(place.name)));
    panel->decorateWhenShown([pictured, dpr] {
        for (const auto& [place, widget] : pictured) {
            const QString resource = resourceOf(place->picture);
            if (auto* button = qobject_cast<QPushButton*>(widget))
                button->setIcon(svgIcon(resource, button->iconSize(), dpr));
            else if (auto* label = qobject_cast<QLabel*>(widget))
                label->setPixmap(svgPixmap(resource, label->size(), dpr));
        }
    });
}

void GameWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, paper_);
    // The first frame is up: the game panel is made ready in the idle time
    // after it, so the player's first click pays for none of it.
    if (!std::exchange(painted_, true))
        QTimer::singleShot(0, this, &GameWindow::prepareHiddenPanels);
}

// The game panel is the one "Старт" opens; the others are small and cost
// their first showing little, so their memory is not spent ahead. The
// toolbar then paints itself again, as it is printed, ready to light up
// under the pointer.
void GameWindow::prepareHiddenPanels()
{
    if (auto* game = element<Panel>(Control::GamePanel); game->isHidden())
        game->prepare();
    releaseToolbar();
}

void GameWindow::releaseToolbar()
{
    if (printed_ == nullptr)
        return;
    auto* toolbar = element<Toolbar>(Control::Toolbar);
    printed_->release(toolbar);
    for (int i = 1; i <= Toolbar::kButtonCount; ++i)
        printed_->release(toolbar->button(i));
    toolbar->setAutoFillBackground(true);
    toolbar->update();
}

void GameWindow::closeEvent(QCloseEvent* event)
{
    // The close box ends the program without a question; nothing is saved.
    ended_ = true;
    event->accept();
}

}  // namespace zivoka::ui
