// SPDX-License-Identifier: MIT
// The window as laid out in twips: every control's place and size, fonts,
// colours, placeholders, and how the panels cover the intro screen.
#include "app/render_view.h"
#include "message_box_answerer.h"
#include "ui/fonts.h"
#include "ui/game_window.h"
#include "ui/widgets.h"
#include "ui/window_surface.h"
#include "ui/twips.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace zivoka {
namespace {

using ui::pixels;

// Checks the window as built, with no program and no router. Controls are found by object name, so
// renaming a widget breaks these tests even if nothing moves. Where a test needs a certain panel
// in front it goes through showOnly, which applies a fresh starting view.
class WindowLayout : public ::testing::Test {
protected:
    // A missing name, or a widget that is not a W, is recorded as a failure and returned as null,
    // so the table loops can skip it and still check the other rows.
    template <class W = QWidget>
    W* child(const QString& name) const
    {
        W* w = window.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // The window as built, with only this panel in front.
    void showOnly(Control frame)
    {
        View view = startingView();
        // At most one panel matches. Given a control that is not a panel, such as the toolbar, all
        // three are hidden and the intro screen is left, which the picture tests rely on.
        for (Control f : {Control::GamePanel, Control::SettingsPanel, Control::HelpPanel})
            view.at(f).visible = f == frame;
        surface.apply(view);
    }

    // Before the surface, which refers to it.
    ui::GameWindow window;
    ui::WindowSurface surface{window};
};

// The slots stand one below the other, a row of 480 twips apart, in one column.
TEST_F(WindowLayout, TheSlotsStandOneRowApart)
{
    for (int i = 1; i < kMaxNumberCount; ++i) {
        const QWidget* above = child(QStringLiteral("SlotButton_%1").arg(i - 1));
        const QWidget* slot = child(QStringLiteral("SlotButton_%1").arg(i));
        EXPECT_EQ(slot->x(), above->x()) << i;
        EXPECT_EQ(slot->y(), pixels(layout::placeOf(layout::controlName("SlotButton", 0))->rect.top + 480 * i)) << i;
    }
}

// The browser page is written from the same table: the window must stand
// exactly where the table says, so that the two editions stand alike.
TEST_F(WindowLayout, EveryPlaceOfTheLayoutTableIsTheWidgetThere)
{
    for (const layout::Place& place : layout::kPlaces) {
        // The length is passed along because the name is a view of characters, which need not end
        // in a zero.
        const QString name = QString::fromUtf8(place.name.data(), static_cast<qsizetype>(place.name.size()));
        QWidget* w = child(name);
        if (w == nullptr)
            continue;
        // An empty parent in the table means that the control stands directly on the window.
        const QString parent = place.parent.empty() ? QStringLiteral("GameWindow")
                                                    : QString::fromUtf8(place.parent.data(),
                                                                        static_cast<qsizetype>(place.parent.size()));
        EXPECT_EQ(w->parentWidget()->objectName(), parent) << place.name;
        // A line's two ends are converted separately and the width is taken from the pixels
        // between them, plus 1 because both end pixels are drawn. Converting the width by itself
        // could round differently and miss the far end by a pixel. The height is 1 whatever the
        // table gives.
        const QRect expected = place.kind == layout::Kind::Line
                                   ? QRect(pixels(place.rect.left), pixels(place.rect.top),
                                           pixels(place.rect.left + place.rect.width) - pixels(place.rect.left) + 1, 1)
                                   : ui::twipsRect(place.rect);
        EXPECT_EQ(w->geometry(), expected) << place.name;
        EXPECT_DOUBLE_EQ(w->font().pointSizeF(), layout::styleOf(place.font).points) << place.name;
        EXPECT_EQ(w->font().bold(), layout::styleOf(place.font).bold) << place.name;
        // Stays empty for a widget that is no label, button or panel, so such a row must have an
        // empty text in the table as well.
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            text = button->text();
        else if (auto* panel = dynamic_cast<ui::Panel*>(w)) {
            panel->prepare();  // as when it is first shown: its title is set then
            text = panel->title();
        }
        EXPECT_EQ(text.toStdString(), std::string(place.text)) << place.name;
    }
}

// A line of the layout is drawn from its left end to its right end, both
// included, one pixel high, where a rectangle of that width would stop short.
TEST_F(WindowLayout, LinesRunBetweenTheirEnds)
{
    int lines = 0;
    for (const layout::Place& place : layout::kPlaces) {
        if (place.kind != layout::Kind::Line)
            continue;
        ++lines;
        const QWidget* w = child(QString::fromUtf8(place.name.data(), static_cast<qsizetype>(place.name.size())));
        EXPECT_EQ(w->geometry().topLeft(), QPoint(pixels(place.rect.left), pixels(place.rect.top))) << place.name;
        EXPECT_EQ(w->geometry().right(), pixels(place.rect.left + place.rect.width)) << place.name;
        EXPECT_EQ(w->height(), 1) << place.name;
    }
    EXPECT_GT(lines, 0);
}

TEST_F(WindowLayout, TheWindowIsFixedAndTitled)
{
    EXPECT_EQ(window.windowTitle(), "Зивока 1.0");
    EXPECT_EQ(window.size(), QSize(391, 432));
    // Equal minimum and maximum sizes are what keeps the player from resizing the window; the
    // missing maximize button alone would not.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // The sizes the icon really holds, not sizes it could be scaled to.
    const QList<QSize> sizes = window.windowIcon().availableSizes();
    for (int size : {16, 24, 32, 48})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}

// Every control's words in one family, at its style's size and weight, and
// in a face that has the Cyrillic letters.
TEST_F(WindowLayout, FontsAreTheLayoutsSizesOfOneFamilyWithCyrillic)
{
    for (const layout::Place& place : layout::kPlaces) {
        const QFont font = child(QString::fromUtf8(place.name.data(), static_cast<qsizetype>(place.name.size())))->font();
        const layout::FontStyle style = layout::styleOf(place.font);
        EXPECT_EQ(font.family(), "MS Sans Serif") << place.name;
        EXPECT_DOUBLE_EQ(font.pointSizeF(), style.points) << place.name;
        EXPECT_EQ(font.bold(), style.bold) << place.name;
        EXPECT_EQ(font.underline(), style.underline) << place.name;
        const QString shown = QFontInfo(font).family();
        EXPECT_TRUE(QFontDatabase::writingSystems(shown).contains(QFontDatabase::Cyrillic))
            << place.name << " is shown in " << shown.toStdString();
    }
}

// The room a caption has inside its control, by the control's kind.
int roomFor(QWidget* w)
{
    QStyle* style = w->style();
    // A check box or radio button draws its mark and a gap before the text, and both come off the
    // width. The numbers are asked from the style, so the test follows the style in use.
    if (qobject_cast<QCheckBox*>(w) != nullptr || qobject_cast<QRadioButton*>(w) != nullptr)
        return w->width() - style->pixelMetric(QStyle::PM_IndicatorWidth) -
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    // The button margin is taken off on both sides.
    if (qobject_cast<QPushButton*>(w) != nullptr)
        return w->width() - 2 * style->pixelMetric(QStyle::PM_ButtonMargin);
    // For a label this leaves out the frame, which takes room from the figures on the displays.
    return w->contentsRect().width();
}

// Anything but a label or a button gives an empty caption, which needs no width and would fit
// anywhere. The list in NoCaptionIsCutOff should therefore name only those two kinds.
QString captionOf(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    return {};
}

TEST_F(WindowLayout, NoCaptionIsCutOff)
{
    // Captions longer than the usual ones are put in first, since a check with the starting texts
    // would say little about a long number. The count goes to 10, the scroll bar's maximum, and
    // the displays get a minus sign and five digits.
    View widest = startingView();
    widest.at(Control::CountLabel).caption = "Количество чисел (10):";
    widest.at(Control::Answer).caption = "-10900";
    widest.at(Control::NumberLabel, 0).caption = "-32768";
    widest.at(Control::Preview, 1).caption = "-32768";
    surface.apply(widest);
    for (const char* name : {"CountLabel", "AddSubtractBox", "GroupBox_0", "GroupBox_1", "AnotherExample", "HelpFirstLine", "NumbersTitle", "AnswerTitle",
                             "OperationsTitle", "RangeTitle", "RangeOption_2", "Save", "Presents", "Series", "Copyright", "Mail",
                             "Site", "Answer", "NumberLabel_0", "Preview_1"}) {
        QWidget* w = child(name);
        // Measures the caption as a single line in the widget's own font, so it suits only
        // controls that do not wrap.
        const int needed = QFontMetrics(w->font()).horizontalAdvance(captionOf(w));
        EXPECT_LE(needed, roomFor(w)) << name << ": " << captionOf(w).toStdString();
    }
    // This text is meant to wrap, so its height at the label's width is compared instead of its
    // length.
    auto* label9 = child<QLabel>("HelpSecondLine");
    EXPECT_LE(label9->heightForWidth(label9->width()), label9->height()) << "the second help line fits in its lines";
}

TEST_F(WindowLayout, DisplaysAreBlackWithTheirOwnFigures)
{
    // Two of the number displays stand for the ten: the first, and one from further down.
    const struct {
        const char* name;
        QColor text;
    } displays[] = {{"NumberLabel_0", QColor(255, 255, 128)}, {"NumberLabel_7", QColor(255, 255, 128)},
                    {"Answer", QColor(0, 255, 0)}};
    for (const auto& d : displays) {
        auto* label = child<QLabel>(d.name);
        EXPECT_EQ(label->palette().color(QPalette::Window), QColor(Qt::black)) << d.name;
        EXPECT_EQ(label->palette().color(QPalette::WindowText), d.text) << d.name;
        // Without this Qt would not paint the palette's background for a label inside a panel, and
        // the black checked above would be set but not seen.
        EXPECT_TRUE(label->autoFillBackground()) << d.name;
        EXPECT_NE(label->frameShape(), QFrame::NoFrame) << d.name;
        EXPECT_TRUE(label->alignment() & Qt::AlignHCenter) << d.name;
    }
}

TEST_F(WindowLayout, PlaceholdersStandUntilTheLogicWritesOverThem)
{
    // No view has been applied at this point, so the surface reads back what the window was built
    // with.
    EXPECT_EQ(surface.caption(Control::SlotButton, 0), "-");
    EXPECT_EQ(surface.caption(Control::NumberLabel, 9), "100000");
    EXPECT_EQ(surface.caption(Control::Preview, 5), "0");
    EXPECT_EQ(surface.caption(Control::Answer, 0), "999");
    EXPECT_EQ(surface.caption(Control::CountLabel, 0), "Количество чисел (0):");
    // Equal to the scroll bar's minimum, checked below.
    EXPECT_EQ(surface.value(Control::CountScroll, 0), 3);
    // For an option, 1 means chosen.
    EXPECT_EQ(surface.value(Control::RangeOption, 0), 1);
    auto* check1 = child<QCheckBox>("AddSubtractBox");
    // Checked and disabled together: the player sees that this group is on and cannot turn it off.
    EXPECT_TRUE(check1->isChecked());
    EXPECT_FALSE(check1->isEnabled());
    auto* scroll = child<QScrollBar>("CountScroll");
    EXPECT_EQ(scroll->minimum(), 3);
    EXPECT_EQ(scroll->maximum(), 10);
    const char* toolbar[] = {"Старт", "Настройки", "Справка", "Выход"};
    // Toolbar controls count from 1 and the array from 0, hence i - 1.
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(qobject_cast<QAbstractButton*>(surface.widget(Control::Toolbar, i))->text(), toolbar[i - 1]);
}

// The toolbar lays its buttons out itself; the layout table says where, for
// the browser page, and this keeps the two alike.
TEST_F(WindowLayout, ToolbarButtonsStandWhereTheLayoutTableSays)
{
    // The button places are settled by the toolbar's own layout, so they are read only once the
    // window is shown.
    window.show();
    for (int i = 1; i <= layout::kToolbarButtonCount; ++i) {
        // Button i of the surface is entry i - 1 of the table. The numbers there are already
        // pixels and are not converted.
        const layout::PixelRect& r = layout::kToolbarButtons[static_cast<std::size_t>(i - 1)].pixels;
        EXPECT_EQ(surface.widget(Control::Toolbar, i)->geometry(), QRect(r.left, r.top, r.width, r.height)) << i;
    }
}

// Which named control the player sees at a point of the window.
QString seenAt(QWidget& window, QPoint point)
{
    // childAt gives the topmost visible child at the point, which may be an unnamed inner part, so
    // the walk goes up to the nearest widget with a name. The window itself does not count: bare
    // background gives an empty string.
    for (QWidget* w = window.childAt(point); w != nullptr; w = w->parentWidget())
        if (!w->objectName().isEmpty() && w != &window)
            return w->objectName();
    return {};
}

QPoint centreOf(QWidget& window, const QString& name)
{
    QWidget* w = window.findChild<QWidget*>(name);
    // A control's own coordinates are relative to its parent; mapTo carries the centre through all
    // the parents to the window, where seenAt looks.
    return w->mapTo(&window, w->rect().center());
}

TEST_F(WindowLayout, AShownPanelCoversTheIntroScreen)
{
    const struct {
        Control frame;
        const char* covered[4];
        const char* uncovered[3];
    } views[] = {
        {Control::GamePanel, {"Logo", "Presents", "TitleArt", "Site"}, {"IntroTopRule", "Toolbar", nullptr}},
        {Control::SettingsPanel, {"Presents", "TitleArt", "Copyright", "Site"}, {"Logo", "IntroMiddleRule", "Toolbar"}},
        {Control::HelpPanel, {"Presents", "Series", "TitleArt", "Copyright"}, {"Logo", "Mail", "Site"}},
    };
    // childAt passes over hidden widgets, so the window has to be shown before anything can be
    // seen in it.
    window.show();
    for (const auto& view : views) {
        showOnly(view.frame);
        const QString frame = surface.widget(view.frame)->objectName();
        for (const char* name : view.covered) {
            const QString seen = seenAt(window, centreOf(window, name));
            const QWidget* top = window.findChild<QWidget*>(seen);
            // A control counts as covered when the panel itself or anything inside it is on top at
            // that point, since the centre of a covered control may fall on one of the panel's own
            // controls.
            const bool inFrame = seen == frame || (top != nullptr && surface.widget(view.frame)->isAncestorOf(top));
            EXPECT_TRUE(inFrame) << frame.toStdString() << " covers " << name << ", seen: " << seen.toStdString();
        }
        for (const char* name : view.uncovered) {
            if (name == nullptr)
                continue;
            // Compares the beginning of the name, so a part named after its control with a suffix
            // counts as that control.
            EXPECT_TRUE(seenAt(window, centreOf(window, name)).startsWith(name))
                << frame.toStdString() << " leaves " << name << " in view";
        }
    }
}

}  // namespace
}  // namespace zivoka

namespace zivoka {
namespace {

// The area in window coordinates and logical pixels, the units shareOf expects.
QRect areaOf(QWidget& window, const QString& name)
{
    QWidget* w = window.findChild<QWidget*>(name);
    return QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
}

// The share of an area's pixels that pass a test.
template <class Test>
double shareOf(const QImage& image, QRect area, Test test)
{
    // The picture is in device pixels and the area in logical ones. Each logical pixel is sampled
    // once, at its scaled place: at scale 2 the point (10, 5) is read at (20, 10).
    const qreal dpr = image.devicePixelRatio();
    int passed = 0;
    int all = 0;
    // QRect's bottom() and right() are the last row and column inside the area, hence <= and not
    // <.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x, ++all)
            passed += test(image.pixelColor(QPoint(x, y) * dpr)) ? 1 : 0;
    // An empty area gives 0 and not a division by zero.
    return all > 0 ? double(passed) / all : 0.0;
}

// The four views, each by the frame in front (the toolbar for the intro screen).
struct View {
    // One name with two uses: the picture just rendered is saved under it in the current
    // directory, and the fixture is read under it from the fixtures directory.
    const char* file;
    Control frame;
};
// The toolbar is not a panel, so showOnly hides all three for it and the intro screen is what gets
// rendered.
const View kViews[] = {{"view-intro.png", Control::Toolbar},
                       {"view-game.png", Control::GamePanel},
                       {"view-settings.png", Control::SettingsPanel},
                       {"view-help.png", Control::HelpPanel}};

// Renders each view as the player sees it, keeps the pictures beside the
// tests for a person to look at, and checks a few pixels that only a working
// picture gives.
TEST_F(WindowLayout, EachViewRendersItsPictures)
{
    window.show();
    const auto& views = kViews;
    for (const auto& view : views) {
        showOnly(view.frame);
        // Renders the window with all its children into a picture, without depending on what else
        // is on the screen.
        const QImage image = window.grab().toImage();
        EXPECT_TRUE(image.save(view.file));
        const qreal dpr = image.devicePixelRatio();
        // Takes a point in logical pixels, as centreOf gives it, and reads the matching device
        // pixel.
        auto at = [&](QPoint p) { return image.pixelColor(p * dpr); };
        if (view.frame == Control::GamePanel) {
            // Forty pixels left of the centre, beside the centred figures, so it reads the
            // display's background and not a digit.
            EXPECT_EQ(at(centreOf(window, "Answer") + QPoint(-40, 0)), QColor(Qt::black));
            // A value below 40 out of 255 is close to black. A picture that failed to load would
            // leave almost no such pixels, and one drawn without its transparency could leave too
            // many, so the share is bounded on both sides.
            const double ink = shareOf(image, areaOf(window, "Puzzled"), [](QColor c) { return c.value() < 40; });
            EXPECT_GT(ink, 0.15) << "the puzzled figure is drawn";
            EXPECT_LT(ink, 0.6) << "on the panel's background";
        }
        if (view.frame == Control::Toolbar) {
            // A point near the left edge and below the toolbar, left of everything in the layout
            // but the toolbar, taken as the bare background colour.
            const QColor paper = at(QPoint(2, 300));
            const double letters =
                shareOf(image, areaOf(window, "TitleArt"), [paper](QColor c) { return c != paper; });
            EXPECT_GT(letters, 0.3) << "the title artwork covers the paper in part";
            EXPECT_LT(letters, 0.9) << "and lets it show through around the letters";
        }
    }
}

// How far two pictures of a view differ: the share of pixels where any
// channel differs by more than a step of anti-aliasing.
double differingShare(const QImage& a, const QImage& b)
{
    // Pictures of different size count as wholly different. This also keeps the loops below inside
    // both of them, as they take their bounds from the first alone.
    if (a.size() != b.size())
        return 1.0;
    // Both are brought to the format with one 32-bit QRgb for each pixel; only then can the scan
    // lines be read through the casts below.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    long differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            // The largest difference of the three channels decides. For (200, 100, 50) against
            // (200, 145, 60) the differences are 0, 45 and 10, so 45 is over the limit and the
            // pixel counts. A difference of exactly 40 does not.
            const int d = std::max({std::abs(qRed(p[col]) - qRed(q[col])), std::abs(qGreen(p[col]) - qGreen(q[col])),
                                    std::abs(qBlue(p[col]) - qBlue(q[col]))});
            differing += d > 40 ? 1 : 0;
        }
    }
    return double(differing) / (double(x.width()) * x.height());
}

// Every view as it looked when the fixtures were taken, at scale 1: the
// start-up work moved to build time must not change a picture. At most 0.5 %
// of the pixels may differ by more than 40 in a channel (anti-aliasing).
TEST_F(WindowLayout, EveryViewLooksAsItsFixture)
{
    // At another scale the grabbed picture has another size, and every comparison would come out
    // as 1.0.
    if (window.devicePixelRatio() != 1.0)
        GTEST_SKIP() << "the fixtures are at scale 1";
    window.show();
    const auto& views = kViews;
    for (const auto& view : views) {
        showOnly(view.frame);
        const QImage shown = window.grab().toImage();
        // The directory comes from the build as a string literal, joined to the slash at compile
        // time.
        const QImage fixture(QStringLiteral(ZIVOKA_FIXTURES_DIR "/") + QLatin1String(view.file));
        // Stops at a fixture that cannot be read and names it; otherwise it would show up below as
        // a picture that differs entirely.
        ASSERT_FALSE(fixture.isNull()) << view.file;
        // The window is 391 by 432, or 168912 pixels, so at most 844 of them may differ. A failure
        // does not end the loop, and the remaining views are still compared.
        EXPECT_LE(differingShare(shown, fixture), 0.005) << view.file;
    }
}

}  // namespace
}  // namespace zivoka
