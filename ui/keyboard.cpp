// SPDX-License-Identifier: MIT
// Keyboard play.
#include "keyboard.h"

#include "form1.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QShortcut>

#include <array>

namespace zivoka::ui {

namespace {

struct OperationKey {
    const char* name;
    std::array<const char*, 2> keys;  // the second, where there is one, from the keypad
};

constexpr std::array<OperationKey, 6> kOperationKeys{{
    {"Сложение", {"+", "Num++"}},
    {"Вычитание", {"-", "Num+-"}},
    {"Умножение", {"*", "Num+*"}},
    {"Деление", {"/", "Num+/"}},
    {"Степень", {"^", nullptr}},
    {"Корень", {"R", nullptr}},
}};

// The key as the player reads it on the keyboard.
QString keyName(const char* key)
{
    return QString::fromLatin1(key).toLower();
}

void clickWhenReachable(QWidget* widget)
{
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (button != nullptr && button->isVisible() && button->isEnabled())
        button->click();
}

void bind(Form1& window, const QKeySequence& keys, QWidget* target)
{
    auto* shortcut = new QShortcut(keys, &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, target, [target] { clickWhenReachable(target); });
}

void bindNumberKeys(Form1& window)
{
    for (int slot = 0; slot < 10; ++slot) {
        const QString key = QString::number((slot + 1) % 10);
        QWidget* button = window.widget(Control::Command2, slot);
        bind(window, QKeySequence(key), button);
        bind(window, QKeySequence(QStringLiteral("Num+") + key), button);
        button->setToolTip(QStringLiteral("Число в ячейке %1 (клавиша %2)").arg(slot + 1).arg(key));
    }
}

void bindOperationKeys(Form1& window)
{
    for (int k = 0; k < 6; ++k) {
        const OperationKey& op = kOperationKeys[static_cast<std::size_t>(k)];
        QWidget* button = window.widget(Control::Command3, k);
        for (const char* key : op.keys)
            if (key != nullptr)
                bind(window, QKeySequence(QString::fromLatin1(key)), button);
        button->setToolTip(QStringLiteral("%1 (клавиша %2)").arg(QString::fromUtf8(op.name), keyName(op.keys[0])));
    }
}

void bindToolbarKeys(Form1& window)
{
    bind(window, QKeySequence(Qt::Key_F2), window.widget(Control::Toolbar1, 1));
    bind(window, QKeySequence(Qt::Key_F1), window.widget(Control::Toolbar1, 3));
    window.widget(Control::Toolbar1, 1)->setToolTip(QStringLiteral("Новый пример (клавиша F2)"));
    window.widget(Control::Toolbar1, 2)->setToolTip(QStringLiteral("Настройки игры"));
    window.widget(Control::Toolbar1, 3)->setToolTip(QStringLiteral("Как играть (клавиша F1)"));
    window.widget(Control::Toolbar1, 4)->setToolTip(QStringLiteral("Выйти из игры"));
}

void bindSolutionKey(Form1& window)
{
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F3), &window);
    QObject::connect(shortcut, &QShortcut::activated, &window, [&window] { window.askForSolution(); });
    window.widget(Control::Label11)->setToolTip(
        QStringLiteral("Ответ. Решение: правый щелчок или клавиша F3"));
}

void setTabOrder(Form1& window)
{
    QWidget* previous = window.widget(Control::Command2, 0);
    auto chain = [&previous](QWidget* next) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (int slot = 1; slot < 10; ++slot)
        chain(window.widget(Control::Command2, slot));
    for (int k = 0; k < 6; ++k)
        chain(window.widget(Control::Command3, k));
    chain(window.widget(Control::Command4));
    window.widget(Control::Command4)->setToolTip(QStringLiteral("Другой пример, без ответа на этот"));
}

}  // namespace

void installKeyboardPlay(Form1& window)
{
    bindNumberKeys(window);
    bindOperationKeys(window);
    bindToolbarKeys(window);
    bindSolutionKey(window);
    setTabOrder(window);
}

}  // namespace zivoka::ui
