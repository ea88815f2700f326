// SPDX-License-Identifier: MIT
// The window's message boxes keep within the screen: a long paste into
// Ctrl+O, echoed whole in its box, leaves the box and its "ОК" on the screen
// and its text readable to its end; a box whose text fits is Qt's own; and
// the paste's markup is shown as its letters.
#include "app/event_router.h"
#include "core/prompt.h"
#include "core/texts.h"
#include "message_box_answerer.h"
#include "support/temp_dir.h"
#include "ui/game_window.h"
#include "ui/message_box.h"
#include "ui/window_surface.h"

#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <string>

namespace zivoka {
namespace {

// Moves the widget's own rectangle into global coordinates, the ones frameGeometry() of a box and
// availableGeometry() of a screen are given in, so that the tests can compare them with
// contains().
QRect onScreen(const QWidget& w)
{
    return {w.mapToGlobal(QPoint(0, 0)), w.size()};
}

// Where the box's text is not shown to its end: "" where a label shows it
// whole, or a text that scrolls shows it with no line wider than itself.
std::string unreadText(const QMessageBox& box)
{
    for (const QLabel* label : box.findChildren<QLabel*>()) {
        // A hidden label is passed over as well as one with other text, so a box that shows its
        // text in a scrolled view falls through to the second loop.
        if (!label->isVisible() || label->text() != box.text())
            continue;
        // The minimum width of a wrapping label is that of its widest unbreakable piece. A label
        // narrower than that cuts the piece off however many lines it has.
        if (label->minimumSizeHint().width() > label->width())
            return "a word runs off the label's side";
        if (label->heightForWidth(label->width()) > label->height())
            return "the label's lines run off its foot";
        return "";
    }
    for (const QTextEdit* text : box.findChildren<QTextEdit*>()) {
        if (!text->isVisible() || text->toPlainText() != box.text())
            continue;
        const QSizeF laidOut = text->document()->size();
        if (laidOut.width() > text->viewport()->width())
            return "a line runs off the scrolled text's side";
        const QScrollBar* bar = text->verticalScrollBar();
        // Scrolled to its maximum, the view shows the text from maximum to maximum plus the
        // viewport's height. With a viewport 300 high and a text of 1000, the bar has to reach at
        // least 700.
        if (laidOut.height() > text->viewport()->height() + bar->maximum())
            return "the scrolled text does not scroll to its end";
        // A maximum of 0 means the whole text fits the viewport, and then no bar is needed.
        if (bar->maximum() > 0 && !bar->isVisible())
            return "the scrolled text shows no scroll bar";
        return "";
    }
    // Reached when neither a visible label nor a visible text view holds the exact text. It must
    // not be "", which the tests take for a text readable to its end.
    return "the box shows its text nowhere";
}

// Copies of what a look finds, kept because the checks run after the box has been answered.
struct BoxOnTheScreen {
    QRect frame;
    QRect room;
    QList<QRect> buttons;  // the shown ones, on the screen
    // Stays empty when the focus is on something other than a button.
    QString focused;
    std::string unread;
};

// The look holds seen by reference and runs later, from the answer's timer, so seen has to outlive
// the answer. The tests declare it first for that reason.
test::MessageBoxLook lookAt(BoxOnTheScreen& seen)
{
    return [&seen](const QMessageBox& box) {
        // The frame takes in the title bar and borders, so these have to fit on the screen too,
        // not just the box's contents.
        seen.frame = box.frameGeometry();
        seen.room = box.screen()->availableGeometry();
        for (const QAbstractButton* b : box.buttons())
            if (b->isVisible())
                seen.buttons << onScreen(*b);
        // focusWidget() names the child that has or would get the box's focus, so the check holds
        // even where the box is not the active window.
        if (const auto* focus = qobject_cast<const QAbstractButton*>(box.focusWidget()))
            seen.focused = focus->text();
        seen.unread = unreadText(box);
    };
}

struct Paste {
    const char* name;
    QString text;
};
// Found by gtest through the argument's namespace; a failing case is then reported by its short
// name and not by the bytes of the struct.
void PrintTo(const Paste& paste, std::ostream* out)
{
    *out << paste.name;
}

class LongPasteIntoTheCodeQuestion : public ::testing::TestWithParam<Paste> {};

// One key press leads through two dialogs: Ctrl+O brings up the code question, typed fills it with
// the paste, and answer looks at the box that echoes the paste before clicking its button.
TEST_P(LongPasteIntoTheCodeQuestion, KeepsItsBoxAndItsButtonOnTheScreen)
{
    test::TempDir dir;
    ui::GameWindow window;
    ui::WindowSurface surface(window);
    Program program(nullptr);
    EventRouter router(program, surface);
    {
        test::CurrentDirectory here(dir.path());
        router.start();
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QString paste = GetParam().text;
    ASSERT_EQ(paste.size(), 10000);
    // Both answers are set before the key press, as the dialogs come up in answer to it. They can
    // wait side by side: this one reacts to a QInputDialog, the other to a QMessageBox.
    const test::TextQuestionAnswer typed(paste);
    auto seen = std::make_shared<test::SeenMessageBox>();
    BoxOnTheScreen box;
    const auto answer = test::answerNextMessageBox("ОК", seen, lookAt(box));
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    // The answer runs the look first and records the title after it, so once the title is there,
    // box is filled as well.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !seen->title.isEmpty(); }, 10000));

    EXPECT_EQ(seen->title, texts::kOpenTitle);
    EXPECT_EQ(seen->text.toStdString(), texts::fill(texts::kBadCode, {paste.toStdString()})) << "the text stays whole";
    EXPECT_TRUE(box.room.contains(box.frame)) << "box " << box.frame.x() << "," << box.frame.y() << " "
                                              << box.frame.width() << "x" << box.frame.height() << " on a screen of "
                                              << box.room.width() << "x" << box.room.height();
    // An assertion, because front() below needs a button in the list.
    ASSERT_EQ(box.buttons.size(), 1) << "the box's ОК is shown";
    EXPECT_TRUE(box.room.contains(box.buttons.front())) << "ОК is on the screen";
    EXPECT_TRUE(box.frame.contains(box.buttons.front())) << "ОК is on the box";
    EXPECT_EQ(box.focused, "ОК") << "Enter answers the box";
    EXPECT_EQ(box.unread, "");
}

// The two ways a long text can fail to fit: a single word with no space to wrap at, and words that
// wrap into a great many lines. Three characters repeated 3334 times make 10002, cut to the 10000
// the test asserts.
INSTANTIATE_TEST_SUITE_P(Pastes, LongPasteIntoTheCodeQuestion,
                         ::testing::Values(Paste{"one_word", QString(10000, QChar(u'Ж'))},
                                           Paste{"short_words", QString("жж ").repeated(3334).left(10000)}),
                         [](const auto& pasted) { return std::string(pasted.param.name); });

// Every box whose text fits is as Qt makes it: the same size as Qt's own box
// with that text and those buttons, its text on Qt's label.
TEST(MessageBoxThatFits, IsQtsOwnBox)
{
    ui::GameWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // A word two thirds of the screen wide: wider than the half of the screen
    // Qt wraps a text at, yet a box can show it whole.
    const auto wordOfTwoThirds = static_cast<std::size_t>(window.screen()->availableGeometry().width() * 2 / 3 /
                                                          QFontMetrics(QApplication::font()).horizontalAdvance('W'));
    // The fourth case holds the wide word: on a screen 1920 wide with a W of 12, it has 1920 * 2 /
    // 3 / 12 = 106 letters.
    const struct {
        std::string text;
        int style;
    } cases[] = {
        {"Вы все сделали правильно!", kStyleExclamation},
        {texts::kHintImpossible, kStyleExclamation},
        {texts::fill(texts::kBadCode, {"Z511-7K3M9QXA"}), kStyleExclamation},
        {texts::fill(texts::kBadCode, {std::string(wordOfTwoThirds, 'W')}), kStyleExclamation},
        {texts::fill(texts::kHintLostAt, {"12", "-7 × 4"}), kStyleQuestionYesNo},
        {"Пример не открыть.", kStyleCritical},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromStdString(c.text);
        SCOPED_TRACE(c.text);
        const QStringList buttons = asksYesOrNo(c.style) ? QStringList{"Да", "Нет"} : QStringList{"ОК"};

        BoxOnTheScreen ours;
        QSize oursSize;
        bool oursOnQtsLabel = false;
        {
            // The inner block ends the answer's life before Qt's box opens, so an answer that
            // never found its box cannot pick up the next one.
            const auto answer = test::answerNextMessageBox(buttons.front(), nullptr, [&](QMessageBox& box) {
                lookAt(ours)(box);
                oursSize = box.size();
                // This is the object name QMessageBox gives its own text label.
                const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
                oursOnQtsLabel = label != nullptr && label->isVisible() && label->text() == text &&
                                 box.findChildren<QTextEdit*>().isEmpty();
            });
            ui::showMessageBox(&window, text, "Зивока", c.style);
        }
        QSize qtsSize;
        {
            QMessageBox qts(c.style == kStyleCritical       ? QMessageBox::Critical
                            : asksYesOrNo(c.style)          ? QMessageBox::Question
                                                            : QMessageBox::Warning,
                            "Зивока", text, QMessageBox::NoButton, &window);
            for (const QString& caption : buttons)
                qts.addButton(caption, caption == "Нет" ? QMessageBox::NoRole : QMessageBox::AcceptRole);
            // The size is read while the box is up, since a box gets its final layout when it is
            // shown.
            const auto answer = test::answerNextMessageBox(buttons.front(), nullptr,
                                                           [&](const QMessageBox& box) { qtsSize = box.size(); });
            qts.exec();
        }
        EXPECT_TRUE(oursOnQtsLabel);
        EXPECT_EQ(oursSize, qtsSize);
        EXPECT_EQ(ours.unread, "");
        EXPECT_TRUE(ours.room.contains(ours.frame));
    }
}

// The label's letters, on white whatever its background.
QImage lettersOn(QLabel& label)
{
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // DrawWindowBackground is left out of the flags, so the label's background is not painted over
    // the white fill.
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// A paste is echoed as typed: markup in it is letters, not bold or a picture.
TEST(MessageBoxText, ShowsMarkupInAPasteAsItsLetters)
{
    ui::GameWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QString text =
        QString::fromStdString(texts::fill(texts::kBadCode, {"<b>жирный</b> &amp; <i>косой</i> <img src=\"x.png\">"}));
    QImage shown;
    QImage asLetters;
    const auto answer = test::answerNextMessageBox("ОК", nullptr, [&](QMessageBox& box) {
        auto* label = box.findChild<QLabel*>("qt_msgbox_label");
        // Leaves both images null. Two null images compare equal, which is why the test asserts
        // that shown is not null before it compares them.
        if (label == nullptr || !label->isVisible())
            return;
        shown = lettersOn(*label);
        // A reference label that takes over the font, colours, wrapping, margins and size of the
        // box's label. With these equal, a difference in the pixels comes from how the text was
        // read.
        QLabel letters;
        letters.setTextFormat(Qt::PlainText);
        letters.setText(text);
        letters.setFont(label->font());
        letters.setPalette(label->palette());
        letters.setWordWrap(label->wordWrap());
        letters.setAlignment(label->alignment());
        letters.setContentsMargins(label->contentsMargins());
        letters.setMargin(label->margin());
        letters.setIndent(label->indent());
        letters.resize(label->size());
        asLetters = lettersOn(letters);
    });
    ui::showMessageBox(&window, text, texts::kOpenTitle, kStyleExclamation);
    ASSERT_FALSE(shown.isNull()) << "the box shows its text on its label";
    EXPECT_TRUE(shown == asLetters) << "the label draws the paste's markup as markup";
}

}  // namespace
}  // namespace zivoka
