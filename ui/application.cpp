// SPDX-License-Identifier: MIT
// Application-wide set-up.
#include "application.h"

#include "fonts.h"
#include "app/printable_text.h"
#include "style_pixmap_cache.h"

#include <QApplication>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QSocketNotifier>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

namespace zivoka::ui {

namespace {

QtMessageHandler previousHandler = nullptr;

// What the platform said while it started, held back: on success it is
// passed on, on failure its first word is the reason worth printing.
struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};
std::vector<HeldMessage> heldMessages;

bool noDisplayNamed()
{
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

void sayWhy(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, QString::fromUtf8(context.category), message});
        return;
    }
    std::string reason = noDisplayNamed() ? "нет дисплея (DISPLAY/WAYLAND_DISPLAY не заданы)"
                                          : "платформа окон не запустилась";
    const QString platformWord = heldMessages.empty() ? message.section(QLatin1Char('\n'), 0, 0)
                                                      : heldMessages.front().text;
    reason += ": " + platformWord.trimmed().toStdString();
    // The platform's words echo DISPLAY and QT_QPA_PLATFORM as they were set.
    std::fprintf(stderr, "zivoka: не удалось открыть окно: %s\n", printableText(reason).c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

int signalPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

}  // namespace

void declineDesktopTheme()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME"))
        return;
    qputenv("QT_QPA_PLATFORMTHEME", "generic");
    for (const char* desktopName : {"XDG_CURRENT_DESKTOP", "GNOME_DESKTOP_SESSION_ID", "KDE_FULL_SESSION"})
        qunsetenv(desktopName);
}

void sayWhyWhenNoWindowCanOpen()
{
    previousHandler = qInstallMessageHandler(sayWhy);
}

void endSayingWhy()
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& held : heldMessages) {
        const QByteArray category = held.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.isEmpty() ? "default" : category.constData());
        qt_message_output(held.type, context, held.text);
    }
    heldMessages.clear();
}

namespace {

// Fusion, without the arrow of a toolbar too full for its buttons, which the
// game's never is: that icon alone would have Qt load every image plugin,
// and the SVG library with them, before the first frame.
class GameStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
            return {};
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

}  // namespace

void setUpApplication(QApplication& app)
{
    auto* style = new GameStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
    installFontSubstitutes();
    QApplication::setFont(gameFont(layout::Font::Small));
    app.setApplicationName(QStringLiteral("Зивока"));
    // The style keeps a picture of what it drew for every size and state of
    // every widget it met, up to 10 MiB by default: the window's memory grew
    // with play. A quarter of a megabyte is what it keeps now; clicks on the
    // board measured no slower with it (BENCHMARKS.md).
    QPixmapCache::setCacheLimit(256);  // KiB
    primeGroupBoxFrame();
}

void closeOnTerminationSignals(QWidget& window)
{
    // A signal handler may only write to a descriptor; the event loop reads
    // the other end and closes the window.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
        char byte;
        [[maybe_unused]] const ssize_t got = ::read(signalPipe[1], &byte, 1);
        window.close();
    });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

}  // namespace zivoka::ui
