// SPDX-License-Identifier: MIT
// Looks at the real window on an X server from outside, as a player's desktop
// would: finds it by title, reads its size and pixels, clicks it, closes it.
//   x11_probe wait TITLE SECONDS      prints "ID WIDTH HEIGHT" once it is mapped
//   x11_probe shot ID FILE            saves the window as a binary PPM
//   x11_probe pixel ID X Y            prints "R G B"
//   x11_probe click ID X Y            a left click through XTest
//   x11_probe close ID                asks the window to close, as its close box does
//   x11_probe where ID                prints "X Y WIDTH HEIGHT" of the window on the screen
//   x11_probe response ID X Y         clicks at X Y and watches the window below the toolbar until
//                                     it has not changed for 250 ms; prints "FIRST LAST FRAMES": the
//                                     milliseconds to the first and to the last change, and how
//                                     many pictures it showed (1: the response arrived whole)
//   x11_probe damage ID X Y           the same measure told by the X server: clicks at X Y and
//                                     records when the window is drawn into below the toolbar
//                                     (the DAMAGE extension), until 250 ms pass without drawing;
//                                     prints "FIRST LAST FRAMES", a frame being a burst of drawing
//                                     with less than 1 ms between its parts
//   x11_probe painted TITLE SECONDS   prints the window's ID once it shows more than one colour,
//                                     looking at its pixels each time the X server says it was
//                                     drawn into (the DAMAGE extension)
//   x11_probe painted-polling TITLE SECONDS
//                                     the same, reading the whole window back every 0.5 ms: the
//                                     reads keep the server busy while the program starts
//   x11_probe latency ID X Y PX PY    clicks at X Y, prints the milliseconds until pixel PX PY changes
//   x11_probe key COMBO...            presses each key combination through XTest to the window with
//                                     the keyboard, as a player's keyboard does: "F2", "Control+z",
//                                     "Shift+F10", "1"; each key is its key on the keyboard, so with
//                                     another layout's group locked it types that layout's letter
//   x11_probe hold SECONDS COMBO      the combination as a player's hand presses it: the last key
//                                     let go first, the modifiers held for SECONDS more and let go
//                                     in the order they were pressed
//   x11_probe group N                 locks the keyboard's layout group N (0 the first), as a
//                                     player's layout switch does
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <sys/select.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string windowTitle(Display* display, Window window)
{
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data != nullptr) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return title;
}

Window findMapped(Display* display, Window window, const std::string& title)
{
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable &&
        windowTitle(display, window) == title)
        return window;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && found == 0; ++i)
            found = findMapped(display, children[i], title);
        if (children != nullptr)
            XFree(children);
    }
    return found;
}

int wait(Display* display, const char* title, double seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (Window w = findMapped(display, DefaultRootWindow(display), title)) {
            XWindowAttributes a;
            XGetWindowAttributes(display, w, &a);
            std::printf("%lu %d %d\n", w, a.width, a.height);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::fprintf(stderr, "no window titled %s\n", title);
    return 1;
}

int shot(Display* display, Window window, const char* file)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(display, window, &a))
        return 1;
    XImage* image = XGetImage(display, window, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (image == nullptr)
        return 1;
    FILE* out = std::fopen(file, "wb");
    if (out == nullptr)
        return 1;
    std::fprintf(out, "P6\n%d %d\n255\n", a.width, a.height);
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            const unsigned char rgb[3] = {static_cast<unsigned char>((p >> 16) & 0xFF),
                                          static_cast<unsigned char>((p >> 8) & 0xFF),
                                          static_cast<unsigned char>(p & 0xFF)};
            std::fwrite(rgb, 1, 3, out);
        }
    std::fclose(out);
    XDestroyImage(image);
    return 0;
}

int pixel(Display* display, Window window, int x, int y)
{
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return 1;
    const unsigned long p = XGetPixel(image, 0, 0);
    std::printf("%lu %lu %lu\n", (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    XDestroyImage(image);
    return 0;
}

int click(Display* display, Window window, int x, int y)
{
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display, DefaultScreen(display), rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    return 0;
}

// One combination, e.g. "Control+Shift+z": the modifiers held, the last key
// pressed and let go; the modifiers let go at once, or after holdSeconds in
// the order they were pressed.
int pressKeys(Display* display, const std::string& combination, double holdSeconds = -1)
{
    std::vector<KeyCode> held;
    std::string::size_type start = 0;
    while (true) {
        const auto plus = combination.find('+', start + 1);
        std::string name = combination.substr(start, plus == std::string::npos ? plus : plus - start);
        if (plus != std::string::npos && (name == "Control" || name == "Shift" || name == "Alt"))
            name += "_L";
        const KeySym symbol = XStringToKeysym(name.c_str());
        const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
        if (code == 0) {
            std::fprintf(stderr, "no key for \"%s\"\n", name.c_str());
            return 2;
        }
        held.push_back(code);
        if (plus == std::string::npos)
            break;
        start = plus + 1;
    }
    for (KeyCode code : held)
        XTestFakeKeyEvent(display, code, True, CurrentTime);
    if (holdSeconds >= 0) {
        XTestFakeKeyEvent(display, held.back(), False, CurrentTime);
        XSync(display, False);
        std::this_thread::sleep_for(std::chrono::duration<double>(holdSeconds));
        for (std::size_t i = 0; i + 1 < held.size(); ++i)
            XTestFakeKeyEvent(display, held[i], False, CurrentTime);
    } else {
        for (auto code = held.rbegin(); code != held.rend(); ++code)
            XTestFakeKeyEvent(display, *code, False, CurrentTime);
    }
    XSync(display, False);
    return 0;
}

bool showsSomething(Display* display, Window window)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(display, window, &a) || a.map_state != IsViewable)
        return false;
    XImage* image = XGetImage(display, window, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (image == nullptr)
        return false;
    const unsigned long first = XGetPixel(image, 0, 0);
    bool varied = false;
    for (int y = 0; y < a.height && !varied; y += 7)
        for (int x = 0; x < a.width && !varied; x += 7)
            varied = XGetPixel(image, x, y) != first;
    XDestroyImage(image);
    return varied;
}

int paintedPolling(Display* display, const char* title, double seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        const Window w = findMapped(display, DefaultRootWindow(display), title);
        if (w != 0 && showsSomething(display, w)) {
            std::printf("%lu\n", w);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return 1;
}

// Sleeps until the server sends something or the time is up.
void waitForServer(Display* display, long long micros)
{
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(ConnectionNumber(display), &readable);
    timeval wait{static_cast<time_t>(micros / 1000000), static_cast<suseconds_t>(micros % 1000000)};
    select(ConnectionNumber(display) + 1, &readable, nullptr, nullptr, &wait);
}

// Waits for an event from the server until the deadline; false once it has passed.
bool nextEvent(Display* display, std::chrono::steady_clock::time_point deadline, XEvent& event)
{
    while (XPending(display) == 0) {
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero())
            return false;
        waitForServer(display, std::chrono::duration_cast<std::chrono::microseconds>(left).count());
    }
    XNextEvent(display, &event);
    return true;
}

// The window is looked at only when it maps and each time it is drawn into,
// so the probe reads nothing back while the program is still starting.
int painted(Display* display, const char* title, double seconds)
{
    int eventBase = 0;
    int errorBase = 0;
    if (!XDamageQueryExtension(display, &eventBase, &errorBase))
        return paintedPolling(display, title, seconds);
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    Window window = findMapped(display, root, title);
    Damage damage = 0;
    XEvent event;
    for (;;) {
        if (window != 0 && damage == 0) {
            damage = XDamageCreate(display, window, XDamageReportNonEmpty);
            XSync(display, False);
        }
        // Drawing done before the damage object existed is seen by this first look.
        if (window != 0 && showsSomething(display, window)) {
            std::printf("%lu\n", window);
            XDamageDestroy(display, damage);
            return 0;
        }
        for (bool look = false; !look;) {
            if (!nextEvent(display, deadline, event))
                return 1;
            if (window == 0 && event.type == MapNotify && windowTitle(display, event.xmap.window) == title) {
                window = event.xmap.window;
                look = true;
            } else if (window != 0 && event.type == eventBase + XDamageNotify) {
                XDamageSubtract(display, damage, None, None);
                look = true;
            }
        }
    }
}

unsigned long pixelAt(Display* display, Window window, int x, int y)
{
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return ~0UL;
    const unsigned long p = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return p;
}

int latency(Display* display, Window window, int x, int y, int px, int py)
{
    const unsigned long before = pixelAt(display, window, px, py);
    const auto start = std::chrono::steady_clock::now();
    click(display, window, x, y);
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        if (pixelAt(display, window, px, py) != before) {
            std::printf("%.3f\n", std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            return 0;
        }
    }
    return 1;
}

// The window's pixels below the toolbar (where a pressed button shows), as the server holds them.
constexpr int kToolbarHeight = 50;

std::vector<char> snapshot(Display* display, Window window)
{
    XWindowAttributes a;
    XGetWindowAttributes(display, window, &a);
    std::vector<char> bytes;
    XImage* image = XGetImage(display, window, 0, kToolbarHeight, a.width, a.height - kToolbarHeight, AllPlanes, ZPixmap);
    if (image == nullptr)
        return bytes;
    bytes.assign(image->data, image->data + static_cast<std::size_t>(image->bytes_per_line) * image->height);
    XDestroyImage(image);
    return bytes;
}

// The changes seen after a click: when the first and the last came, and how
// many pictures; watching ends 250 ms after the last change, or after 5 s.
class ResponseWatch {
public:
    using Clock = std::chrono::steady_clock;

    ResponseWatch() : start_(Clock::now()), quietSince_(start_) {}
    bool watching() const
    {
        return Clock::now() - quietSince_ < std::chrono::milliseconds(250) &&
               Clock::now() - start_ < std::chrono::seconds(5);
    }
    // A change now; it begins a new picture where the last change is at least `apart` ms old.
    void changed(double apart)
    {
        const double at = std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
        if (first_ < 0)
            first_ = at;
        if (latest_ < 0 || at - latest_ >= apart)
            ++frames_;
        latest_ = at;
        quietSince_ = Clock::now();
    }
    int report() const
    {
        std::printf("%.3f %.3f %d\n", first_, latest_, frames_);
        return first_ < 0 ? 1 : 0;
    }

private:
    Clock::time_point start_;
    Clock::time_point quietSince_;
    double first_ = -1;
    double latest_ = -1;
    int frames_ = 0;
};

int response(Display* display, Window window, int x, int y)
{
    std::vector<char> last = snapshot(display, window);
    ResponseWatch watch;
    click(display, window, x, y);
    while (watch.watching()) {
        std::vector<char> now = snapshot(display, window);
        if (now != last) {
            watch.changed(0);  // every new picture read back is one
            last = std::move(now);
        }
    }
    return watch.report();
}

int close(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return 0;
}

int where(Display* display, Window window)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(display, window, &a))
        return 1;
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    std::printf("%d %d %d %d\n", x, y, a.width, a.height);
    return 0;
}

// A window other programs own can go between two requests about it, as a
// browser's passing windows do while it starts: Xlib's own handler would end
// the probe there. The request that named it fails instead (a zero status),
// and the search goes on to the next window.
int ignoreVanishedWindows(Display* /*display*/, XErrorEvent* error)
{
    if (error->error_code == BadWindow || error->error_code == BadDrawable || error->error_code == BadMatch)
        return 0;
    std::fprintf(stderr, "X error %d on request %d\n", error->error_code, error->request_code);
    std::exit(2);
}

}  // namespace

// Reading the window back costs the server milliseconds and is seen only
// between reads; the server's own notices of drawing cost nothing and come
// as it draws.
int damageResponse(Display* display, Window window, int x, int y)
{
    int eventBase = 0;
    int errorBase = 0;
    if (!XDamageQueryExtension(display, &eventBase, &errorBase))
        return 2;
    const Damage damage = XDamageCreate(display, window, XDamageReportRawRectangles);
    XSync(display, False);
    while (XPending(display) > 0) {
        XEvent ignored;
        XNextEvent(display, &ignored);
    }
    ResponseWatch watch;
    click(display, window, x, y);
    while (watch.watching()) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != eventBase + XDamageNotify)
                continue;
            const auto& drawn = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (drawn.area.y + drawn.area.height <= kToolbarHeight)
                continue;  // the pressed toolbar button
            watch.changed(1.0);
        }
        waitForServer(display, 1000);
    }
    XDamageDestroy(display, damage);
    return watch.report();
}

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: x11_probe wait|shot|pixel|click|close|where|painted|painted-polling|latency|response|damage|key|hold|group ...\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreVanishedWindows);
    const std::string command = argv[1];
    int result = 2;
    if (command == "wait" && argc == 4)
        result = wait(display, argv[2], std::atof(argv[3]));
    else if (command == "shot" && argc == 4)
        result = shot(display, std::strtoul(argv[2], nullptr, 10), argv[3]);
    else if (command == "pixel" && argc == 5)
        result = pixel(display, std::strtoul(argv[2], nullptr, 10), std::atoi(argv[3]), std::atoi(argv[4]));
    else if (command == "click" && argc == 5)
        result = click(display, std::strtoul(argv[2], nullptr, 10), std::atoi(argv[3]), std::atoi(argv[4]));
    else if (command == "painted" && argc == 4)
        result = painted(display, argv[2], std::atof(argv[3]));
    else if (command == "painted-polling" && argc == 4)
        result = paintedPolling(display, argv[2], std::atof(argv[3]));
    else if (command == "latency" && argc == 7)
        result = latency(display, std::strtoul(argv[2], nullptr, 10), std::atoi(argv[3]), std::atoi(argv[4]),
                         std::atoi(argv[5]), std::atoi(argv[6]));
    else if (command == "response" && argc == 5)
        result = response(display, std::strtoul(argv[2], nullptr, 10), std::atoi(argv[3]), std::atoi(argv[4]));
    else if (command == "damage" && argc == 5)
        result = damageResponse(display, std::strtoul(argv[2], nullptr, 10), std::atoi(argv[3]), std::atoi(argv[4]));
    else if (command == "where" && argc == 3)
        result = where(display, std::strtoul(argv[2], nullptr, 10));
    else if (command == "key") {
        result = 0;
        for (int i = 2; i < argc && result == 0; ++i)
            result = pressKeys(display, argv[i]);
    } else if (command == "hold" && argc == 4) {
        result = pressKeys(display, argv[3], std::atof(argv[2]));
    } else if (command == "group" && argc == 3) {
        result = XkbLockGroup(display, XkbUseCoreKbd, static_cast<unsigned>(std::atoi(argv[2]))) ? 0 : 1;
        XSync(display, False);
    } else if (command == "close" && argc == 3)
        result = close(display, std::strtoul(argv[2], nullptr, 10));
    XCloseDisplay(display);
    return result;
}
