// SPDX-License-Identifier: MIT
// The game's window.
#include "form1.h"

#include "fonts.h"
#include "keyboard.h"
#include "message_box.h"
#include "pictures.h"
#include "toolbar.h"
#include "twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>

#include <functional>
#include <utility>

namespace zivoka::ui {

namespace {

constexpr QSize kClientSize{pixels(5865), pixels(6480)};
constexpr QRect kToolbarRect = twipsRect(0, 0, 5865, 750);

QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <class W>
W* place(QWidget* parent, const QString& name, QRect geometry, const QFont& font)
{
    auto* w = new W(parent);
    w->setObjectName(name);
    w->setGeometry(geometry);
    w->setFont(font);
    return w;
}

QString indexed(const char* name, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry, const QFont& font,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    auto* label = place<QLabel>(parent, name, geometry, font);
    label->setText(text);
    label->setAlignment(alignment);
    return label;
}

QLabel* makePicture(QWidget* parent, const QString& name, QRect geometry, const QPixmap& pixmap)
{
    auto* label = place<QLabel>(parent, name, geometry, parent->font());
    label->setPixmap(pixmap);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A one-pixel line; the layout's lines are all horizontal.
QFrame* makeLine(QWidget* parent, const QString& name, QPoint from, QPoint to)
{
    auto* line = place<QFrame>(parent, name, QRect(from, QPoint(to.x(), from.y())), parent->font());
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    line->setPalette(palette);
    return line;
}

// Black labels with coloured figures, as on a calculator's display.
void paintDisplay(QLabel* label, QColor text)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, text);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignCenter);
}

// A panel is opaque: shown, it covers the intro screen beneath it. The
// style's group box leaves its title strip unpainted, so the panel fills
// itself first. Its pictures are drawn when it is first shown, not at start.
class Panel : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

    void decorateWhenShown(std::function<void()> decorate) { decorate_ = std::move(decorate); }

protected:
    void showEvent(QShowEvent* event) override
    {
        if (decorate_)
            std::exchange(decorate_, nullptr)();
        QGroupBox::showEvent(event);
    }
    void paintEvent(QPaintEvent* event) override
    {
        QPainter(this).fillRect(rect(), palette().window());
        QGroupBox::paintEvent(event);
    }

private:
    std::function<void()> decorate_;
};

Panel* makeFrame(QWidget* parent, const QString& name, const QString& title, QRect geometry, const QFont& font)
{
    auto* frame = place<Panel>(parent, name, geometry, font);
    frame->setTitle(title);
    return frame;
}

constexpr std::array<int, 6> kPreviewTops{840, 1440, 2040, 2640, 3360, 4200};
constexpr std::array<int, 6> kOperationTops{720, 1320, 1920, 2520, 3120, 3960};
constexpr std::array<int, 6> kOperationHeights{495, 495, 495, 495, 735, 735};
constexpr std::array<const char*, 6> kOperationPictures{":/op_add.svg",    ":/op_subtract.svg", ":/op_multiply.svg",
                                                        ":/op_divide.svg", ":/op_power.svg",    ":/op_root.svg"};

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent, Qt::Window)
{
    const qreal dpr = qApp->devicePixelRatio();
    buildWindow(dpr);
    buildIntro(dpr);
    buildGamePanel(dpr);
    buildSettingsPanel();
    buildHelpPanel(dpr);
    connectEvents();
    describeForScreenReaders();
    installKeyboardPlay(*this);
}

void Form1::buildWindow(qreal dpr)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Зивока 1.0"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(kClientSize);
    setFont(gameFont(kSmallPoints));
    setWindowIcon(cubeIcon(dpr));
    paper_ = paperPixmap(dpr);

    toolbar_ = new Toolbar(dpr, this);
    toolbar_->setGeometry(kToolbarRect);
    toolbar_->setAutoFillBackground(true);
}

void Form1::buildIntro(qreal dpr)
{
    const QFont bold = gameFont(kMediumPoints, Weight::Bold);
    makeLine(this, QStringLiteral("Line4"), twipsPoint(120, 830), twipsPoint(5760, 830));
    makePicture(this, QStringLiteral("Image2"), twipsRect(720, 840, 4230, 885),
                svgPixmap(QStringLiteral(":/logo.svg"), twipsRect(720, 840, 4230, 885).size(), dpr));
    makeLine(this, QStringLiteral("Line5"), twipsPoint(120, 1790), twipsPoint(5760, 1790));
    makeLabel(this, QStringLiteral("Label15"), QStringLiteral("Представляет:"), twipsRect(1680, 1800, 2415, 255), bold,
              Qt::AlignHCenter | Qt::AlignTop);
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("Серия «Числовые головоломки»"),
              twipsRect(720, 2160, 4335, 255), bold, Qt::AlignHCenter | Qt::AlignTop);
    makePicture(this, QStringLiteral("Image3"), twipsRect(600, 2400, 4440, 1050), titleArtwork(dpr));
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("© 2004, разработчики Зивоки"),
              twipsRect(480, 3600, 4815, 255), bold, Qt::AlignHCenter | Qt::AlignTop);
    QLabel* mail = makeLabel(this, QStringLiteral("Label6"), QStringLiteral("Почта: zivoka@example.org"),
                             twipsRect(1560, 4440, 3375, 255), bold);
    QLabel* web = makeLabel(this, QStringLiteral("Label7"), QStringLiteral("Сайт: www.example.org"),
                            twipsRect(1560, 4800, 3375, 255), bold);
    for (QLabel* label : {mail, web}) {
        QPalette palette = label->palette();
        // In the highlight-text colour, white, they could not be read on the
        // paper; the highlight colour itself keeps them readable.
        palette.setColor(QPalette::WindowText, palette.color(QPalette::Highlight));
        label->setPalette(palette);
    }
}

void Form1::buildGamePanel(qreal dpr)
{
    const QFont medium = gameFont(kMediumPoints);
    const QFont mediumBold = gameFont(kMediumPoints, Weight::Bold);
    Panel* frame = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("Игра"), twipsRect(120, 840, 5655, 5535),
                             mediumBold);
    frame1_ = frame;
    makeLabel(frame1_, QStringLiteral("Label12"), QStringLiteral("Исходные числа:"), twipsRect(120, 360, 2055, 255),
              medium);
    for (int i = 0; i < 10; ++i) {
        const int top = 720 + 480 * i;
        auto* button = place<QPushButton>(frame1_, indexed("Command2", i), twipsRect(120, top, 375, 375),
                                          gameFont(kSmallPoints, Weight::Bold));
        button->setText(QStringLiteral("-"));
        command2_[static_cast<std::size_t>(i)] = button;
        QLabel* label =
            makeLabel(frame1_, indexed("Label10", i), QStringLiteral("100000"), twipsRect(480, top, 1095, 375), mediumBold);
        paintDisplay(label, QColor(255, 255, 128));
        label10_[static_cast<std::size_t>(i)] = label;
    }
    for (int k = 0; k < 6; ++k) {
        const auto K = static_cast<std::size_t>(k);
        auto* button = place<QPushButton>(frame1_, indexed("Command3", k),
                                          twipsRect(1800, kOperationTops[K], 855, kOperationHeights[K]), medium);
        button->setIconSize(kOperationIconSize);
        command3_[K] = button;
        label14_[K] = makeLabel(frame1_, indexed("Label14", k), QStringLiteral("0"),
                                twipsRect(2760, kPreviewTops[K], 1095, 375),
                                gameFont(kLargePoints, Weight::Bold, true), Qt::AlignLeft | Qt::AlignVCenter);
    }
    makeLabel(frame1_, QStringLiteral("Label13"), QStringLiteral("Ответ:"), twipsRect(4080, 360, 855, 255), medium);
    label11_ = makeLabel(frame1_, QStringLiteral("Label11"), QStringLiteral("999"), twipsRect(4080, 720, 1455, 375),
                         gameFont(kLargePoints, Weight::Bold));
    paintDisplay(label11_, QColor(0, 255, 0));
    command4_ = place<QPushButton>(frame1_, QStringLiteral("Command4"), twipsRect(1800, 5040, 1935, 375), mediumBold);
    command4_->setText(QStringLiteral("Другой пример!"));
    const QRect figure = twipsRect(4680, 3360, 855, 2055);
    QLabel* picture2 = makePicture(frame1_, QStringLiteral("Picture2"), figure, QPixmap());
    frame->decorateWhenShown([this, picture2, figure, dpr] {
        for (std::size_t k = 0; k < command3_.size(); ++k)
            command3_[k]->setIcon(svgIcon(QString::fromLatin1(kOperationPictures[k]), kOperationIconSize, dpr));
        picture2->setPixmap(svgPixmap(QStringLiteral(":/puzzled.svg"), figure.size(), dpr));
    });
}

void Form1::buildSettingsPanel()
{
    const QFont font = gameFont(kSmallPoints);
    frame2_ = makeFrame(this, QStringLiteral("Frame2"), QStringLiteral("Настройки"), twipsRect(360, 1800, 5055, 3735),
                        gameFont(kSmallPoints, Weight::Bold));
    label1_ = makeLabel(frame2_, QStringLiteral("Label1"), QStringLiteral("Количество чисел (0):"),
                        twipsRect(120, 360, 2055, 255), font);
    hscroll1_ = place<QScrollBar>(frame2_, QStringLiteral("HScroll1"), twipsRect(2280, 360, 1815, 255), font);
    hscroll1_->setOrientation(Qt::Horizontal);
    // Scroll bars invert their keys for scrolling a view; this one sets a
    // count, so the right arrow key means more.
    hscroll1_->setInvertedControls(false);
    hscroll1_->setRange(3, 10);
    hscroll1_->setSingleStep(1);
    hscroll1_->setPageStep(1);
    hscroll1_->setValue(3);
    makeLine(frame2_, QStringLiteral("Line1"), twipsPoint(120, 720), twipsPoint(4080, 720));
    makeLabel(frame2_, QStringLiteral("Label2"), QStringLiteral("Действия:"), twipsRect(120, 840, 1455, 255), font);
    auto* check1 = place<QCheckBox>(frame2_, QStringLiteral("Check1"), twipsRect(120, 1080, 2655, 255), font);
    check1->setText(QStringLiteral("Сложение и вычитание"));
    check1->setChecked(true);
    check1->setEnabled(false);
    const std::array<QString, 2> groups{QStringLiteral("Умножение и деление"), QStringLiteral("Корень и степень")};
    for (int i = 0; i < 2; ++i) {
        auto* box = place<QCheckBox>(frame2_, indexed("Check2", i), twipsRect(120, 1440 + 360 * i, 2655, 255), font);
        box->setText(groups[static_cast<std::size_t>(i)]);
        check2_[static_cast<std::size_t>(i)] = box;
    }
    makeLine(frame2_, QStringLiteral("Line2"), twipsPoint(120, 2160), twipsPoint(4080, 2160));
    makeLabel(frame2_, QStringLiteral("Label3"), QStringLiteral("Исходные числа:"), twipsRect(120, 2280, 2055, 255), font);
    const std::array<QString, 3> ranges{QStringLiteral("-10...10"), QStringLiteral("-50...50"),
                                        QStringLiteral("-100...100")};
    const std::array<int, 3> lefts{120, 1200, 2400};
    for (int j = 0; j < 3; ++j) {
        const auto J = static_cast<std::size_t>(j);
        auto* option = place<QRadioButton>(frame2_, indexed("Option1", j), twipsRect(lefts[J], 2640, 1095, 255), font);
        option->setText(ranges[J]);
        option1_[J] = option;
    }
    option1_[0]->setChecked(true);
    makeLine(frame2_, QStringLiteral("Line3"), twipsPoint(120, 3000), twipsPoint(4080, 3000));
    command1_ = place<QPushButton>(frame2_, QStringLiteral("Command1"), twipsRect(1440, 3240, 1215, 375), font);
    command1_->setText(QStringLiteral("Записать"));
}

void Form1::buildHelpPanel(qreal dpr)
{
    const QFont font = gameFont(kSmallPoints);
    Panel* frame = makeFrame(this, QStringLiteral("Frame3"), QStringLiteral("Справка"),
                             twipsRect(360, 1800, 5055, 2535), gameFont(kSmallPoints, Weight::Bold));
    frame3_ = frame;
    makeLabel(frame3_, QStringLiteral("Label8"), QStringLiteral("У Вас есть ответ и числа, из которых он получился."),
              twipsRect(240, 360, 4455, 255), font, Qt::AlignHCenter | Qt::AlignTop);
    QLabel* label9 = makeLabel(frame3_, QStringLiteral("Label9"),
                               QStringLiteral("Используя математические действия составьте пример."),
                               twipsRect(240, 720, 4455, 375), font);
    label9->setWordWrap(true);
    const QRect icon = twipsRect(2160, 1200, 360, 360);
    QLabel* image1 = makePicture(frame3_, QStringLiteral("Image1"), icon, QPixmap());
    frame->decorateWhenShown(
        [image1, icon, dpr] { image1->setPixmap(svgPixmap(QStringLiteral(":/help.svg"), icon.size(), dpr)); });
}

void Form1::connectEvents()
{
    for (int i = 0; i < 10; ++i)
        connect(command2_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { raiseEvent(Control::Command2, i); });
    for (int k = 0; k < 6; ++k)
        connect(command3_[static_cast<std::size_t>(k)], &QPushButton::clicked, this,
                [this, k] { raiseEvent(Control::Command3, k); });
    connect(command4_, &QPushButton::clicked, this, [this] { raiseEvent(Control::Command4, 0); });
    connect(command1_, &QPushButton::clicked, this, [this] { raiseEvent(Control::Command1, 0); });
    connect(hscroll1_, &QScrollBar::valueChanged, this, [this] { raiseEvent(Control::HScroll1, 0); });
    // A check box's or option button's event follows its value, whether the
    // player or the program changed it.
    for (int i = 0; i < 2; ++i)
        connect(check2_[static_cast<std::size_t>(i)], &QCheckBox::toggled, this,
                [this, i] { raiseEvent(Control::Check2, i); });
    for (int j = 0; j < 3; ++j)
        connect(option1_[static_cast<std::size_t>(j)], &QRadioButton::toggled, this, [this, j](bool selected) {
            if (selected)
                raiseEvent(Control::Option1, j);
        });
    connect(toolbar_, &Toolbar::buttonClicked, this, [this](int index) { raiseEvent(Control::Toolbar1, index); });
    label11_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(label11_, &QLabel::customContextMenuRequested, this, &Form1::askForSolution);
}

void Form1::askForSolution()
{
    if (label11_->isVisible())
        raiseEvent(Control::Label11, 0);
}

namespace {

constexpr std::array<const char*, 6> kOperationNames{"Сложение", "Вычитание", "Умножение",
                                                     "Деление",  "Степень",   "Корень"};

QString markInWords(const QString& mark)
{
    if (mark == QLatin1String("A"))
        return QStringLiteral("выбрано первым, A");
    if (mark == QLatin1String("B"))
        return QStringLiteral("выбрано вторым, B");
    if (mark == QLatin1String(">"))
        return QStringLiteral("свободно");
    return QStringLiteral("пусто");
}

}  // namespace

void Form1::describeForScreenReaders()
{
    frame1_->setAccessibleName(QStringLiteral("Игра"));
    frame2_->setAccessibleName(QStringLiteral("Настройки"));
    frame3_->setAccessibleName(QStringLiteral("Справка"));
    for (int slot = 0; slot < 10; ++slot) {
        describeSlot(slot);
        label10_[static_cast<std::size_t>(slot)]->setAccessibleName(QStringLiteral("Число %1").arg(slot + 1));
    }
    for (std::size_t k = 0; k < command3_.size(); ++k) {
        const QString name = QString::fromUtf8(kOperationNames[k]);
        command3_[k]->setAccessibleName(name);
        command3_[k]->setAccessibleDescription(QStringLiteral("Применить действие «%1» к числам A и B").arg(name));
        label14_[k]->setAccessibleName(QStringLiteral("Результат: %1").arg(name.toLower()));
    }
    label11_->setAccessibleName(QStringLiteral("Ответ"));
    label11_->setAccessibleDescription(QStringLiteral("Число, которое нужно получить"));
    command4_->setAccessibleName(QStringLiteral("Другой пример"));
    label1_->setAccessibleName(QStringLiteral("Количество чисел"));
    hscroll1_->setAccessibleName(QStringLiteral("Количество чисел в примере"));
    for (QAbstractButton* box : {static_cast<QAbstractButton*>(check2_[0]), static_cast<QAbstractButton*>(check2_[1])})
        box->setAccessibleName(box->text());
    for (QRadioButton* option : option1_)
        option->setAccessibleName(QStringLiteral("Исходные числа от %1").arg(option->text()));
    command1_->setAccessibleName(QStringLiteral("Записать настройки"));
    for (int i = 1; i <= Toolbar::kButtonCount; ++i) {
        auto* button = toolbar_->button(i);
        button->setAccessibleName(button->text());
    }
}

// A number button speaks for its slot: which one, its number and its mark.
void Form1::describeSlot(int slot)
{
    const auto s = static_cast<std::size_t>(slot);
    command2_[s]->setAccessibleName(QStringLiteral("Ячейка %1: %2, %3")
                                        .arg(slot + 1)
                                        .arg(label10_[s]->text(), markInWords(command2_[s]->text())));
}

QWidget* Form1::widget(Control control, int index) const
{
    auto pick = [index](const auto& array) -> QWidget* {
        return index >= 0 && index < static_cast<int>(array.size()) ? array[static_cast<std::size_t>(index)] : nullptr;
    };
    const bool single = index == 0;
    switch (control) {
    case Control::Frame1: return single ? frame1_ : nullptr;
    case Control::Frame2: return single ? frame2_ : nullptr;
    case Control::Frame3: return single ? frame3_ : nullptr;
    case Control::Command2: return pick(command2_);
    case Control::Label10: return pick(label10_);
    case Control::Command3: return pick(command3_);
    case Control::Label14: return pick(label14_);
    case Control::Label11: return single ? label11_ : nullptr;
    case Control::Command4: return single ? command4_ : nullptr;
    case Control::Command1: return single ? command1_ : nullptr;
    case Control::HScroll1: return single ? hscroll1_ : nullptr;
    case Control::Check2: return pick(check2_);
    case Control::Option1: return pick(option1_);
    case Control::Label1: return single ? label1_ : nullptr;
    case Control::Toolbar1: return index == 0 ? static_cast<QWidget*>(toolbar_) : toolbar_->button(index);
    }
    return nullptr;
}

void Form1::setCaption(Control control, int index, std::string_view text)
{
    QWidget* w = widget(control, index);
    if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(qs(text));
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(qs(text));
    else if (auto* frame = qobject_cast<QGroupBox*>(w))
        frame->setTitle(qs(text));
    if ((control == Control::Command2 || control == Control::Label10) && w != nullptr)
        describeSlot(index);
}

std::string Form1::caption(Control control, int index) const
{
    QWidget* w = widget(control, index);
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text().toStdString();
    if (auto* frame = qobject_cast<QGroupBox*>(w))
        return frame->title().toStdString();
    return {};
}

void Form1::setVisible(Control control, int index, bool visible)
{
    if (QWidget* w = widget(control, index))
        w->setVisible(visible);
}

void Form1::setEnabled(Control control, int index, bool enabled)
{
    if (QWidget* w = widget(control, index))
        w->setEnabled(enabled);
}

void Form1::setValue(Control control, int index, int value)
{
    QWidget* w = widget(control, index);
    if (auto* scroll = qobject_cast<QScrollBar*>(w))
        scroll->setValue(value);
    else if (auto* button = qobject_cast<QAbstractButton*>(w); button != nullptr && button->isCheckable())
        button->setChecked(value != 0);
}

int Form1::value(Control control, int index) const
{
    QWidget* w = widget(control, index);
    if (auto* scroll = qobject_cast<QScrollBar*>(w))
        return scroll->value();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->isChecked() ? 1 : 0;
    return 0;
}

void Form1::showWindow()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
}

int Form1::messageBox(std::string_view text, std::string_view title, int style)
{
    return showMessageBox(this, qs(text), qs(title), style);
}

// The program is its one window: closing it ends the event loop, as the
// close box does, saving nothing.
void Form1::endProgram()
{
    close();
}

void Form1::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, paper_);
}

void Form1::closeEvent(QCloseEvent* event)
{
    // The close box ends the program without a question; nothing is saved.
    ended_ = true;
    event->accept();
}

}  // namespace zivoka::ui
