// SPDX-License-Identifier: MIT
// One player, two surfaces: the same scenario clicks, scrolls and answers
// message boxes on the in-memory surface and on the real window alike.
#pragma once

#include "app/event_router.h"
#include "app/navigation.h"
#include "app/start_program.h"
#include "core/keys.h"
#include "core/memory_surface.h"
#include "message_box_answerer.h"
#include "support/seeded_random.h"
#include "support/temp_dir.h"
#include "ui/game_window.h"
#include "ui/window_surface.h"

#include <QScrollBar>
#include <QTest>

#include <memory>
#include <optional>
#include <string>

namespace zivoka::test {

// What a message box showed: its text, title, and the icon part of its style.
struct SeenMessage {
    std::string text;
    std::string title;
    int icon = 0;

    bool operator==(const SeenMessage&) const = default;
};

// What every player holds: a program started in a fresh directory, its
// events routed as the window routes them.
template <class Surface>
class PlayerBase {
public:
    template <class... Args>
    explicit PlayerBase(Args&... args) : surface(args...)
    {
    }

    std::string settingsFile() const { return dir.file("values.dat"); }
    void start()
    {
        CurrentDirectory here(dir.path());
        router.start();
    }

    TempDir dir;
    Surface surface;
    Program program{std::make_unique<SeededRandom>(testSeed(20261222))};
    EventRouter router{program, surface};
};

// The in-memory surface.
class MemoryPlayer : public PlayerBase<MemorySurface> {
public:
    MemoryPlayer() { start(); }
    bool click(Control control, int index = 0) { return surface.click(control, index); }
    bool scrollTo(int value) { return surface.scrollTo(value); }
    bool shown(Control control, int index = 0) const { return surface.visible(control, index); }
    bool enabled(Control control, int index = 0) const { return surface.enabled(control, index); }
    bool ended() const { return surface.ended(); }
    // The command's key, or its menu item.
    bool command(Command command) { return surface.give(command); }
    // The player will answer the next message box with this button.
    void answerNext(int answer) { surface.scriptAnswers({answer}); }
    std::optional<SeenMessage> lastMessage() const
    {
        if (surface.messages().empty())
            return std::nullopt;
        const ShownMessage& m = surface.messages().back();
        return SeenMessage{m.text, m.title, m.style & 0xF0};
    }
};

// Icons as the styles number them.
inline int styleIconOf(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Critical: return 16;
    case QMessageBox::Question: return 32;
    case QMessageBox::Warning: return 48;
    case QMessageBox::Information: return 64;
    default: return 0;
    }
}

struct WindowHolder {
    ui::GameWindow form;
};

// The real window, driven only through its widgets.
class WindowPlayer : private WindowHolder, public PlayerBase<ui::WindowSurface> {
public:
    WindowPlayer() : PlayerBase(form) { start(); }
    // A player's click: only on a control that is shown and enabled.
    bool click(Control control, int index = 0)
    {
        QWidget* w = surface.widget(control, index);
        if (w == nullptr || !w->isVisible() || !w->isEnabled())
            return false;
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        return true;
    }
    // The player moves the scroll bar with its arrow keys.
    bool scrollTo(int value)
    {
        auto* scroll = qobject_cast<QScrollBar*>(surface.widget(Control::CountScroll));
        if (!scroll->isVisible() || !scroll->isEnabled())
            return false;
        while (scroll->value() != value) {
            const int before = scroll->value();
            QTest::keyClick(scroll, value > before ? Qt::Key_Right : Qt::Key_Left);
            if (scroll->value() == before)
                return false;
        }
        return true;
    }
    bool shown(Control control, int index = 0) const { return !surface.widget(control, index)->isHidden(); }
    bool enabled(Control control, int index = 0) const { return surface.widget(control, index)->isEnabled(); }
    bool ended() const { return window().programEnded(); }
    // The command's first key, pressed on the window.
    bool command(Command command)
    {
        const std::string_view key = keys::kCommands[static_cast<std::size_t>(command)].keys[0];
        // A key of the window reaches it only while it is the active one.
        window().activateWindow();
        if (!QTest::qWaitForWindowActive(&window()))
            return false;
        QTest::keySequence(&window(), QKeySequence(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()))));
        return true;
    }
    void answerNext(int answer)
    {
        seen_ = std::make_shared<SeenMessageBox>();
        answer_.emplace(answerNextMessageBox(answer == kAnswerYes ? "Да" : answer == kAnswerNo ? "Нет" : "ОК", seen_));
    }
    std::optional<SeenMessage> lastMessage() const
    {
        if (!seen_ || seen_->title.isEmpty())
            return std::nullopt;
        return SeenMessage{seen_->text.toStdString(), seen_->title.toStdString(), styleIconOf(seen_->icon)};
    }
    ui::GameWindow& window() const { return surface.window(); }

private:
    std::shared_ptr<SeenMessageBox> seen_;
    std::optional<MessageBoxAnswer> answer_;
};

}  // namespace zivoka::test
