// SPDX-License-Identifier: MIT
// The game's window.
#include "form1.h"

#include "accessibility.h"
#include "fonts.h"
#include "pictures.h"
#include "toolbar.h"
#include "twips.h"
#include "widgets.h"
#include "window_texts.h"

#include <QCheckBox>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <utility>
#include <vector>

namespace zivoka::ui {

namespace {

// The constants below are in twips, 1/1440 of an inch, and pass through pixels() or twipsRect()
// before they reach a widget. The toolbar spans the full client width of 5865, so a change to one
// width needs the same change to the other.
constexpr QSize kClientSize{pixels(5865), pixels(6480)};
constexpr QRect kToolbarRect = twipsRect(0, 0, 5865, 750);

// Both columns are indexed by operation. A preview is 375 high: for the first four rows its bottom
// meets the button's (840 + 375 = 720 + 495 = 1215), while in the two taller rows it starts 240
// below the button's top. An array with too few values still compiles and fills the rest with 0,
// so a new operation needs an entry in all three tables.
constexpr std::array<int, kOperationCount> kPreviewTops{840, 1440, 2040, 2640, 3360, 4200};
constexpr std::array<int, kOperationCount> kOperationTops{720, 1320, 1920, 2520, 3120, 3960};
constexpr std::array<int, kOperationCount> kOperationHeights{495, 495, 495, 495, 735, 735};
constexpr std::array<int, kRangeCount> kRangeLefts{120, 1200, 2400};

}  // namespace

// The order matters. buildWindow decides introPrinted_, which buildIntro reads, and the screen
// reader's descriptions come last because they take widgets_ once its pointers are filled.
// Children made later also lie above earlier ones, so the panels cover the intro.
Form1::Form1(QWidget* parent) : QWidget(parent, Qt::Window)
{
    // No window is on a screen yet, so this is the highest ratio among the screens. It needs a
    // living QApplication, and the builders that draw pictures are all given this one value.
    const qreal dpr = qApp->devicePixelRatio();
    buildWindow(dpr);
    buildIntro(dpr);
    buildGamePanel(dpr);
    buildSettingsPanel();
    buildHelpPanel(dpr);
    describeForScreenReaders(widgets_);
}

void Form1::buildWindow(qreal dpr)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(texts::kWindowTitle);
    // CustomizeWindowHint drops the default decorations, leaving those named here; without a
    // maximize hint, the title bar asks for no such button.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(kClientSize);
    // Child widgets inherit this font unless they are given their own.
    setFont(gameFont(kSmallPoints));
    setWindowIcon(cubeIcon(dpr));
    // A null result means there is no printed intro for this scale. The flag has to be taken
    // before the plain paper replaces the null picture, or the two cases could no longer be told
    // apart.
    paper_ = shippedIntro(dpr);
    introPrinted_ = !paper_.isNull();
    if (!introPrinted_)
        paper_ = paperPixmap(dpr);

    widgets_.toolbar = new Toolbar(dpr, this);
    widgets_.toolbar->setGeometry(kToolbarRect);
    // Qt fills the toolbar with its palette's background first, so the window's paper does not
    // show through it.
    widgets_.toolbar->setAutoFillBackground(true);
}

// Where the build printed the intro screen on the paper, its widgets stand
// for the screen reader and paint nothing: no font, SVG or artwork is drawn
// before the first frame.
void Form1::buildIntro(qreal dpr)
{
    const QFont bold = gameFont(kMediumPoints, Weight::Bold);
    const QRect logo = twipsRect(720, 840, 4230, 885);
    const QRect title = twipsRect(600, 2400, 4440, 1050);
    // Collects the intro's widgets so that the end of the function can hand them all to
    // PrintedOnPaper. A widget added to the intro but not to this list would paint itself over its
    // printed picture.
    std::vector<QWidget*> intro;
    // This line and the one at 1790 frame the logo, which runs from 840 to 840 + 885 = 1725.
    intro.push_back(makeLine(this, QStringLiteral("Line4"), twipsPoint(120, 830), twipsPoint(5760, 830)));
    intro.push_back(makePicture(this, QStringLiteral("Image2"), logo, svgPixmap(QStringLiteral(":/logo.svg"), logo.size(), dpr)));
    intro.push_back(makeLine(this, QStringLiteral("Line5"), twipsPoint(120, 1790), twipsPoint(5760, 1790)));
    intro.push_back(makeLabel(this, QStringLiteral("Label15"), texts::kPresents, twipsRect(1680, 1800, 2415, 255),
                              bold, Qt::AlignHCenter | Qt::AlignTop));
    intro.push_back(makeLabel(this, QStringLiteral("Label4"), texts::kSeries, twipsRect(720, 2160, 4335, 255), bold,
                              Qt::AlignHCenter | Qt::AlignTop));
    intro.push_back(makePicture(this, QStringLiteral("Image3"), title, titleArtwork(dpr)));
    intro.push_back(makeLabel(this, QStringLiteral("Label5"), texts::kCopyright, twipsRect(480, 3600, 4815, 255), bold,
                              Qt::AlignHCenter | Qt::AlignTop));
    QLabel* mail = makeLabel(this, QStringLiteral("Label6"), texts::kMail, twipsRect(1560, 4440, 3375, 255), bold);
    QLabel* web = makeLabel(this, QStringLiteral("Label7"), texts::kSite, twipsRect(1560, 4800, 3375, 255), bold);
    for (QLabel* label : {mail, web}) {
        // palette() gives a copy, so the new colour takes effect only through setPalette, and only
        // on this label.
        QPalette palette = label->palette();
        // In the highlight-text colour, white, they could not be read on the
        // paper; the highlight colour itself keeps them readable.
        palette.setColor(QPalette::WindowText, palette.color(QPalette::Highlight));
        label->setPalette(palette);
        intro.push_back(label);
    }
    if (introPrinted_) {
        auto* printed = new PrintedOnPaper(this);
        for (QWidget* widget : intro)
            printed->print(widget);
    }
}

// Builds the panel in two stages: widgets with their places now, pictures later through
// decorateWhenShown. The game, settings and help panels overlap in the space under the toolbar, so
// whoever shows one must hide the others.
void Form1::buildGamePanel(qreal dpr)
{
    const QFont medium = gameFont(kMediumPoints);
    Panel* panel = makePanel(this, QStringLiteral("Frame1"), texts::kGameTitle, twipsRect(120, 840, 5655, 5535),
                             gameFont(kMediumPoints, Weight::Bold));
    // Must be set before the two column builders run, since they take their parent from this
    // field.
    widgets_.gamePanel = panel;
    makeLabel(panel, QStringLiteral("Label12"), texts::kNumbersCaption, twipsRect(120, 360, 2055, 255), medium);
    buildNumberColumn();
    buildOperationColumn();
    makeLabel(panel, QStringLiteral("Label13"), texts::kAnswerCaption, twipsRect(4080, 360, 855, 255), medium);
    widgets_.answerLabel = makeLabel(panel, QStringLiteral("Label11"), QStringLiteral("999"),
                                     twipsRect(4080, 720, 1455, 375), gameFont(kLargePoints, Weight::Bold));
    paintDisplay(widgets_.answerLabel, QColor(0, 255, 0));
    widgets_.anotherExampleButton = place<QPushButton>(panel, QStringLiteral("Command4"),
                                                       twipsRect(1800, 5040, 1935, 375),
                                                       gameFont(kMediumPoints, Weight::Bold));
    widgets_.anotherExampleButton->setText(texts::kAnotherExample);
    const QRect figure = twipsRect(4680, 3360, 855, 2055);
    // An empty picture holds the place and size until the panel's decoration draws the real one.
    QLabel* picture2 = makePicture(panel, QStringLiteral("Picture2"), figure, QPixmap());
    // The function runs after this one has returned, so the rectangle, ratio and label pointer are
    // captured by value. Each icon finds its button through indexOf, so the order of kOperations
    // need not match the order of the buttons.
    panel->decorateWhenShown([this, picture2, figure, dpr] {
        for (const OperationInfo& info : kOperations)
            widgets_.operationButtons[static_cast<std::size_t>(indexOf(info.operation))]->setIcon(
                svgIcon(toQString(info.picture),
                        kOperationIconSize, dpr));
        picture2->setPixmap(svgPixmap(QStringLiteral(":/puzzled.svg"), figure.size(), dpr));
    });
}

// Makes a row for every possible number, kMaxNumberCount of them, whatever count the player has
// set.
void Form1::buildNumberColumn()
{
    for (int i = 0; i < kMaxNumberCount; ++i) {
        // Rows are 480 apart and 375 high, which leaves a gap of 105: row 0 starts at 720, row 1
        // at 1200. The panel's height of 5535 holds ten rows; the tenth ends at 5040 + 375 = 5415,
        // and an eleventh would end at 5895.
        const int top = 720 + 480 * i;
        auto* button = place<QPushButton>(widgets_.gamePanel, indexed("Command2", i), twipsRect(120, top, 375, 375),
                                          gameFont(kSmallPoints, Weight::Bold));
        button->setText(QStringLiteral("-"));
        widgets_.numberButtons[static_cast<std::size_t>(i)] = button;
        QLabel* label = makeLabel(widgets_.gamePanel, indexed("Label10", i), QStringLiteral("100000"),
                                  twipsRect(480, top, 1095, 375), gameFont(kMediumPoints, Weight::Bold));
        paintDisplay(label, QColor(255, 255, 128));
        widgets_.numberLabels[static_cast<std::size_t>(i)] = label;
    }
}

// Puts each operation's button beside the label for its preview, both stored under the same index.
// Buttons end at 1800 + 855 = 2655 and previews start at 2760.
void Form1::buildOperationColumn()
{
    for (int k = 0; k < kOperationCount; ++k) {
        const auto K = static_cast<std::size_t>(k);
        auto* button = place<QPushButton>(widgets_.gamePanel, indexed("Command3", k),
                                          twipsRect(1800, kOperationTops[K], 855, kOperationHeights[K]),
                                          gameFont(kMediumPoints));
        // The icon itself comes with the panel's decoration, which draws it at this same size.
        button->setIconSize(kOperationIconSize);
        widgets_.operationButtons[K] = button;
        widgets_.previewLabels[K] = makeLabel(widgets_.gamePanel, indexed("Label14", k), QStringLiteral("0"),
                                              twipsRect(2760, kPreviewTops[K], 1095, 375),
                                              gameFont(kLargePoints, Weight::Bold, true),
                                              Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// Builds the controls in their starting state and connects no signals; other code reaches them
// through widgets().
void Form1::buildSettingsPanel()
{
    const QFont font = gameFont(kSmallPoints);
    Panel* panel = makePanel(this, QStringLiteral("Frame2"), texts::kSettingsTitle, twipsRect(360, 1800, 5055, 3735),
                             gameFont(kSmallPoints, Weight::Bold));
    widgets_.settingsPanel = panel;
    widgets_.countLabel = makeLabel(panel, QStringLiteral("Label1"), QStringLiteral("Количество чисел (0):"),
                                    twipsRect(120, 360, 2055, 255), font);
    auto* scroll = place<QScrollBar>(panel, QStringLiteral("HScroll1"), twipsRect(2280, 360, 1815, 255), font);
    scroll->setOrientation(Qt::Horizontal);
    // Scroll bars invert their keys for scrolling a view; this one sets a
    // count, so the right arrow key means more.
    scroll->setInvertedControls(false);
    // The range comes before the value, because a scroll bar clamps a value to the range it has at
    // that moment.
    scroll->setRange(kMinNumberCount, kMaxNumberCount);
    scroll->setSingleStep(1);
    // Qt's default page step is 10. With 1, a click in the trough or a Page key changes the count
    // by one, as the arrows do.
    scroll->setPageStep(1);
    scroll->setValue(kMinNumberCount);
    widgets_.countScrollBar = scroll;
    makeLine(panel, QStringLiteral("Line1"), twipsPoint(120, 720), twipsPoint(4080, 720));
    makeLabel(panel, QStringLiteral("Label2"), texts::kActionsCaption, twipsRect(120, 840, 1455, 255), font);
    auto* check1 = place<QCheckBox>(panel, QStringLiteral("Check1"), twipsRect(120, 1080, 2655, 255), font);
    check1->setText(texts::kAddSubtract);
    // Addition and subtraction are shown as chosen, and the disabled box keeps the player from
    // clearing them.
    check1->setChecked(true);
    check1->setEnabled(false);
    // The array's size sets the number of boxes, so texts::kGroups needs at least as many entries.
    // The two rows start at 1440 and 1800; a third would start at 2160, right on the line below.
    for (std::size_t i = 0; i < widgets_.groupBoxes.size(); ++i) {
        auto* box = place<QCheckBox>(panel, indexed("Check2", static_cast<int>(i)),
                                     twipsRect(120, 1440 + 360 * static_cast<int>(i), 2655, 255), font);
        box->setText(texts::kGroups[i]);
        widgets_.groupBoxes[i] = box;
    }
    makeLine(panel, QStringLiteral("Line2"), twipsPoint(120, 2160), twipsPoint(4080, 2160));
    makeLabel(panel, QStringLiteral("Label3"), texts::kNumbersCaption, twipsRect(120, 2280, 2055, 255), font);
    // Radio buttons with the same parent exclude one another by default, so being children of this
    // panel is what makes them one group.
    for (std::size_t j = 0; j < widgets_.rangeOptions.size(); ++j) {
        auto* option = place<QRadioButton>(panel, indexed("Option1", static_cast<int>(j)),
                                           twipsRect(kRangeLefts[j], 2640, 1095, 255), font);
        option->setText(texts::kRanges[j]);
        widgets_.rangeOptions[j] = option;
    }
    // Exclusion alone would let the group start with nothing chosen; once one option is checked, a
    // click can only move the choice.
    widgets_.rangeOptions[0]->setChecked(true);
    makeLine(panel, QStringLiteral("Line3"), twipsPoint(120, 3000), twipsPoint(4080, 3000));
    widgets_.saveButton = place<QPushButton>(panel, QStringLiteral("Command1"), twipsRect(1440, 3240, 1215, 375), font);
    widgets_.saveButton->setText(texts::kSave);
}

void Form1::buildHelpPanel(qreal dpr)
{
    const QFont font = gameFont(kSmallPoints);
    Panel* panel = makePanel(this, QStringLiteral("Frame3"), texts::kHelpTitle, twipsRect(360, 1800, 5055, 2535),
                             gameFont(kSmallPoints, Weight::Bold));
    widgets_.helpPanel = panel;
    makeLabel(panel, QStringLiteral("Label8"), texts::kHelpLine1, twipsRect(240, 360, 4455, 255), font,
              Qt::AlignHCenter | Qt::AlignTop);
    QLabel* label9 = makeLabel(panel, QStringLiteral("Label9"), texts::kHelpLine2, twipsRect(240, 720, 4455, 375), font);
    // The label is 375 high against 255 for the line above, and without wrapping a long text would
    // be cut off at the right edge.
    label9->setWordWrap(true);
    const QRect icon = twipsRect(2160, 1200, 360, 360);
    QLabel* image1 = makePicture(panel, QStringLiteral("Image1"), icon, QPixmap());
    // As in the game panel, the drawing waits for the decoration, and the captures are copies
    // because the locals are gone by then.
    panel->decorateWhenShown(
        [image1, icon, dpr] { image1->setPixmap(svgPixmap(QStringLiteral(":/help.svg"), icon.size(), dpr)); });
}

// Draws the paper under the child widgets, which paint after their parent. exchange returns the
// old flag, so only the first paint starts the timer, and having the window as its receiver
// cancels the call if the window is destroyed first.
void Form1::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, paper_);
    // The first frame is up: the game panel is made ready in the idle time
    // after it, so the player's first click pays for none of it.
    if (!std::exchange(painted_, true))
        QTimer::singleShot(0, this, &Form1::prepareHiddenPanels);
}

// The game panel is the one "Старт" opens; the others are small and cost
// their first showing little, so their memory is not spent ahead.
void Form1::prepareHiddenPanels()
{
    // The player may have opened the panel before the timer fired; then there is nothing to get
    // ready.
    if (widgets_.gamePanel->isHidden())
        widgets_.gamePanel->prepare();
}

// Runs for the close box and for close() called from code alike. The flag is set here, so
// programEnded() is already true when close() returns.
void Form1::closeEvent(QCloseEvent* event)
{
    // The close box ends the program without a question; nothing is saved.
    ended_ = true;
    // Accepting lets Qt hide the window; an ignored event would leave it open although ended_ is
    // set.
    event->accept();
}

}  // namespace zivoka::ui
