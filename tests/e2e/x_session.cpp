/*
 * Runs a private X display for the tests and acts on it from outside, as a user, a pager or a task
 * bar would. Starting brings up Xvfb, then a connection to it, then openbox, and the other session
 * methods need that to have succeeded. Queries read window properties and attributes over the main
 * connection; input goes in through XTEST, and wishes about windows go to the window manager as
 * client messages. Two more connections are opened on first use, one for pinging the program and
 * one for recording window events, so that their event queues stay apart. Stopping closes the
 * connections while the server still runs.
 */
#include "x_session.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace e2e {

namespace {

// Windows of the program come and go while the tests look at them; a request about a window
// that has just gone must fail quietly instead of ending the test run.
int ignoreErrors(Display*, XErrorEvent*) {
    // Xlib ignores this value. The caller learns of the failure from the request itself, by a zero
    // status or a property that cannot be read, so the queries below test for that and return
    // something empty.
    return 0;
}

// Enough of openbox's configuration for the tests: new windows take the focus, a click on a
// window focuses it, Alt+F4 and the frame's close button close it, a drag on the title bar
// moves it. Nothing else is bound.
constexpr const char* openboxConfig = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <theme><name>Clearlooks</name><titleLayout>NLIMC</titleLayout></theme>
  <desktops><number>1</number></desktops>
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
  </keyboard>
  <mouse>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Close">
      <mousebind button="Left" action="Click"><action name="Close"/></mousebind>
    </context>
    <context name="Titlebar">
      <mousebind button="Left" action="Drag"><action name="Move"/></mousebind>
    </context>
  </mouse>
</openbox_config>
)";

// Reads the display number Xvfb writes to the -displayfd pipe once it accepts connections.
QString readDisplayNumber(int fd, int timeoutMs) {
    // One deadline covers the whole number, not each byte of it.
    QDeadlineTimer deadline(timeoutMs);
    QByteArray number;
    while (!deadline.hasExpired()) {
        pollfd p{fd, POLLIN, 0};
        // Zero means the time is up and a negative value an error; both end in the empty result.
        if (::poll(&p, 1, int(deadline.remainingTime())) <= 0)
            break;
        char c;
        if (::read(fd, &c, 1) != 1)
            break; // the server is gone
        // The newline marks the number as complete: "99\n" gives "99", while "9" followed by the
        // end of the pipe gives an empty string, not a wrong display.
        if (c == '\n')
            return QString::fromLatin1(number);
        number.append(c);
    }
    return {};
}

} // namespace

// The condition is tested before the deadline, so it runs at least once even with a timeout of 0,
// and once more after the sleep in which the time ran out.
bool pollUntil(const std::function<bool()>& condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
        // Keeps Qt's events moving during the wait, which means that slots and timers of this
        // process can run inside this call.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
}

// The modifier runs in the child between fork and exec, and the death signal outlasts the exec, so
// a test run that crashes leaves no server or window manager behind. Linux ties the signal to the
// thread that started the child: start such processes from a thread that lives as long as they
// should.
std::unique_ptr<QProcess> childProcess() {
    auto process = std::make_unique<QProcess>();
    process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    return process;
}

XSession::XSession() = default;

XSession::~XSession() {
    stop();
}

// Each step needs the one before it. On failure error_ says which step it was, and what already
// runs is left for stop() to end, at the latest from the destructor.
bool XSession::start() {
    dir_ = std::make_unique<QTemporaryDir>();
    if (!dir_->isValid()) {
        error_ = QStringLiteral("no temporary directory");
        return false;
    }

    // Xvfb inherits the write end and gets its number on its command line, so that end must stay
    // open across the exec. The read end is of no use to a child and is marked close-on-exec.
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        error_ = QStringLiteral("no pipe for -displayfd");
        return false;
    }
    ::fcntl(pipeFds[0], F_SETFD, FD_CLOEXEC);
    server_ = childProcess();
    server_->setStandardOutputFile(QProcess::nullDevice());
    server_->setStandardErrorFile(QProcess::nullDevice());
    // With -displayfd the server picks a free display number itself, so several test runs can go
    // on side by side.
    server_->start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QString::number(pipeFds[1]),
                    QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("%1x%2x24").arg(screenSize.width()).arg(screenSize.height()),
                    QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    // Once the child has its copy, the write end here must be closed. While it is open, the death
    // of the server does not end the pipe, and the reader would sit out its full 20 seconds.
    const bool started = server_->waitForStarted(10000);
    ::close(pipeFds[1]);
    const QString number = started ? readDisplayNumber(pipeFds[0], 20000) : QString();
    ::close(pipeFds[0]);
    if (number.isEmpty()) {
        error_ = QStringLiteral("Xvfb did not start: %1").arg(server_->errorString());
        return false;
    }
    displayName_ = QLatin1Char(':') + number;

    // The handler holds for the whole process, hence also for the ping and watch connections
    // opened later. It does not cover a lost connection, which Xlib treats as fatal.
    XSetErrorHandler(ignoreErrors);
    display_ = XOpenDisplay(displayName_.toLatin1().constData());
    if (!display_) {
        error_ = QStringLiteral("cannot open display %1").arg(displayName_);
        return false;
    }
    int event, error, major, minor;
    // Clicks, key presses and drags all depend on this extension; the version numbers it returns
    // are not used.
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
        error_ = QStringLiteral("the server has no XTEST");
        return false;
    }

    const QString config = dir_->filePath(QStringLiteral("rc.xml"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(openboxConfig) < 0) {
        error_ = QStringLiteral("cannot write the openbox configuration");
        return false;
    }
    // Closing flushes the buffered text, so that openbox finds the whole configuration when it
    // starts.
    file.close();
    windowManager_ = childProcess();
    // The changes apply to openbox alone, not to this process. Its configuration and cache
    // directories point into the temporary directory, away from those of the user who runs the
    // tests.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), displayName_);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_->filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), dir_->filePath(QStringLiteral("cache")));
    windowManager_->setProcessEnvironment(env);
    windowManager_->setStandardOutputFile(QProcess::nullDevice());
    windowManager_->setStandardErrorFile(QProcess::nullDevice());
    windowManager_->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable"),
                                                      QStringLiteral("--config-file"), config});
    if (!windowManager_->waitForStarted(10000)) {
        error_ = QStringLiteral("openbox did not start: %1").arg(windowManager_->errorString());
        return false;
    }
    // A started process does not yet manage windows. Without this wait a window could be shown
    // before openbox has taken over the screen.
    if (!pollUntil([this] { return windowManagerReady(); }, 20000)) {
        error_ = QStringLiteral("openbox did not take the screen");
        return false;
    }
    return true;
}

// The order matters: window manager, connections, server. Closing a connection still talks to the
// server, and with the server gone Xlib would end the whole process. A second call finds null
// pointers and does nothing.
void XSession::stop() {
    for (std::unique_ptr<QProcess>* process : {&windowManager_, &server_}) {
        if (*process && (*process)->state() != QProcess::NotRunning) {
            (*process)->terminate();
            // A polite request first, then a kill after 5 seconds. The wait that follows collects
            // the killed process and returns at once if it had already finished.
            if (!(*process)->waitForFinished(5000))
                (*process)->kill();
            (*process)->waitForFinished(5000);
        }
        // This compares the address of the member, not the process in it, so the connections are
        // closed even when start() failed before openbox was created.
        if (process == &windowManager_) {
            for (_XDisplay** connection : {&pinger_, &watcher_, &display_})
                if (*connection) {
                    XCloseDisplay(*connection);
                    *connection = nullptr;
                }
        }
        process->reset();
    }
}

// False lets the server create an atom that does not exist yet, so a name nobody has used still
// gives a valid atom and the property lookup simply finds nothing.
unsigned long XSession::atom(const char* name) const {
    return XInternAtom(display_, name, False);
}

namespace {

// The 32-bit items of a property, or nothing if the window or the property is not there.
std::vector<unsigned long> longs(Display* display, Window window, Atom property, Atom type) {
    Atom actualType;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    // The length is counted in 32-bit units, so up to 16 MiB are read, enough for large icons. A
    // property of another type comes back with a count of 0 and so gives no items. The outputs are
    // looked at after Success, since a failed call leaves them unset.
    if (XGetWindowProperty(display, window, property, 0, 1L << 22, False, type, &actualType,
                           &format, &count, &after, &data) == Success &&
        data && format == 32) {
        // Xlib hands out 32-bit items as an array of C longs, 8 bytes each on 64-bit Linux.
        // Reading them as 32-bit integers would give every second value wrong.
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        items.assign(values, values + count);
    }
    if (data)
        XFree(data);
    return items;
}

// The counterpart of longs() for properties of 8-bit items; it reads at most 256 KiB. The text is
// taken by its count, not up to the first zero byte, which wmClass() needs.
QByteArray bytes(Display* display, Window window, Atom property, Atom type) {
    Atom actualType;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    QByteArray text;
    if (XGetWindowProperty(display, window, property, 0, 1L << 16, False, type, &actualType,
                           &format, &count, &after, &data) == Success &&
        data && format == 8)
        text = QByteArray(reinterpret_cast<const char*>(data), qsizetype(count));
    if (data)
        XFree(data);
    return text;
}

} // namespace

// By the EWMH convention the root names a check window and that window names itself. Testing both
// ends rules out a property left on the root by a window manager that is gone: its window no
// longer exists, and the second read is empty.
bool XSession::windowManagerReady() const {
    const Atom check = atom("_NET_SUPPORTING_WM_CHECK");
    const auto root = longs(display_, DefaultRootWindow(display_), check, XA_WINDOW);
    if (root.size() != 1)
        return false;
    const auto child = longs(display_, root[0], check, XA_WINDOW);
    return child.size() == 1 && child[0] == root[0];
}

std::vector<XWindow> XSession::clientWindows() const {
    return longs(display_, DefaultRootWindow(display_), atom("_NET_CLIENT_LIST"), XA_WINDOW);
}

// Gives -1 when the property is missing; the value is what the window's own client has claimed.
qint64 XSession::processOf(XWindow window) const {
    const auto pid = longs(display_, window, atom("_NET_WM_PID"), XA_CARDINAL);
    return pid.size() == 1 ? qint64(pid[0]) : -1;
}

// Viewable means that the window and all its ancestors are mapped, so a window inside an unmapped
// frame does not count, nor does one that is gone.
bool XSession::isViewable(XWindow window) const {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display_, window, &attributes) &&
           attributes.map_state == IsViewable;
}

QRect XSession::clientArea(XWindow window) const {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes))
        return {};
    int x = 0, y = 0;
    Window child;
    // The attributes give a position relative to the parent, which is the frame once the window is
    // managed, so the window's own corner is translated to root coordinates. The window may vanish
    // between the two requests, hence the second check.
    if (!XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child))
        return {};
    return QRect(x, y, attributes.width, attributes.height);
}

QMargins XSession::frameExtents(XWindow window) const {
    // The property lists left, right, top, bottom, while QMargins takes left, top, right, bottom.
    // Extents of 1, 1, 20, 5 thus become QMargins(1, 20, 1, 5). A window without the property gets
    // zero margins.
    const auto e = longs(display_, window, atom("_NET_FRAME_EXTENTS"), XA_CARDINAL);
    return e.size() == 4 ? QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3])) : QMargins();
}

// Either flag counts, whether the position is said to come from the user or from the program. A
// window without size hints asks for nothing.
bool XSession::asksForPosition(XWindow window) const {
    XSizeHints hints{};
    long supplied = 0;
    return XGetWMNormalHints(display_, window, &hints, &supplied) &&
           (hints.flags & (USPosition | PPosition));
}

QString XSession::title(XWindow window) const {
    return QString::fromUtf8(bytes(display_, window, atom("_NET_WM_NAME"), atom("UTF8_STRING")));
}

QStringList XSession::wmClass(XWindow window) const {
    const QByteArray text = bytes(display_, window, XA_WM_CLASS, XA_STRING);
    QStringList parts;
    // WM_CLASS holds two strings, each ended by a zero byte: "app\0App\0" splits into "app", "App"
    // and an empty piece, which is dropped.
    for (const QByteArray& part : text.split('\0'))
        if (!part.isEmpty())
            parts << QString::fromLatin1(part);
    return parts;
}

QStringList XSession::netWmState(XWindow window) const {
    QStringList names;
    for (unsigned long state : longs(display_, window, atom("_NET_WM_STATE"), XA_ATOM)) {
        char* name = XGetAtomName(display_, state);
        if (name) {
            names << QString::fromLatin1(name);
            XFree(name);
        }
    }
    return names;
}

std::vector<QImage> XSession::icons(XWindow window) const {
    const auto data = longs(display_, window, atom("_NET_WM_ICON"), XA_CARDINAL);
    std::vector<QImage> images;
    std::size_t at = 0;
    // The property is a run of icons, each a width, a height and then its pixels row by row. A 16
    // by 16 icon at index 0 has its pixels at 2 to 257, and the next icon starts at 258.
    while (at + 2 <= data.size()) {
        const auto width = data[at], height = data[at + 1];
        at += 2;
        // An empty size or fewer pixels than announced ends the reading; the icons read so far are
        // kept.
        if (width == 0 || height == 0 || data.size() - at < width * height)
            break;
        QImage image(int(width), int(height), QImage::Format_ARGB32);
        for (int y = 0; y < int(height); ++y)
            for (int x = 0; x < int(width); ++x)
                image.setPixel(x, y, QRgb(data[at + std::size_t(y) * width + std::size_t(x)]));
        at += width * height;
        images.push_back(image);
    }
    return images;
}

// Gives 0 when no window is active. This is the window manager's word, whereas inputFocus() asks
// the server where key presses go.
XWindow XSession::activeWindow() const {
    const auto active =
        longs(display_, DefaultRootWindow(display_), atom("_NET_ACTIVE_WINDOW"), XA_WINDOW);
    return active.size() == 1 ? active[0] : 0;
}

XWindow XSession::inputFocus() const {
    Window focus = 0;
    int revert;
    XGetInputFocus(display_, &focus, &revert);
    return focus;
}

QImage XSession::grab(const QRect& rect) const {
    // XGetImage fails for an area that reaches off the screen, so the area is clipped. The image
    // may therefore be smaller than rect: for a rect starting at x = -5, column 0 of the image is
    // screen column 0.
    const QRect area = rect & QRect(QPoint(0, 0), screenSize);
    if (area.isEmpty())
        return {};
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), area.x(), area.y(),
                              unsigned(area.width()), unsigned(area.height()), AllPlanes, ZPixmap);
    if (!image)
        return {};
    QImage result(area.size(), QImage::Format_RGB32);
    // If the server's pixels are already 32-bit words of the form 0xRRGGBB, whole words can be
    // copied, with the unused top byte set to 0xFF as the image format wants it.
    const bool direct = image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 &&
                        image->green_mask == 0xFF00 && image->blue_mask == 0xFF &&
                        image->byte_order == LSBFirst;
    for (int y = 0; y < area.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        if (direct) {
            const auto* source =
                reinterpret_cast<const quint32*>(image->data + y * image->bytes_per_line);
            for (int x = 0; x < area.width(); ++x)
                line[x] = 0xFF000000u | source[x];
        } else {
            // XGetPixel evens out other word sizes and byte orders. The shifts take red at bits 16
            // to 23, green at 8 to 15 and blue at 0 to 7.
            for (int x = 0; x < area.width(); ++x) {
                const unsigned long p = XGetPixel(image, x, y);
                line[x] = qRgb(int((p & image->red_mask) >> 16), int((p & image->green_mask) >> 8),
                               int(p & image->blue_mask));
            }
        }
    }
    XDestroyImage(image);
    return result;
}

// XSync returns when the server has processed the input, not when the program has reacted to it;
// waitUntilHandled() is there for that.
void XSession::click(QPoint at) {
    XTestFakeMotionEvent(display_, -1, at.x(), at.y(), CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XSync(display_, False);
}

// The keys go down in the given order and up in reverse, so {"Alt_L", "F4"} holds Alt around F4.
// All names are resolved first, so an unknown one ends the run before any key is down.
void XSession::press(const QStringList& keysyms) {
    std::vector<KeyCode> codes;
    for (const QString& name : keysyms) {
        const KeySym sym = XStringToKeysym(name.toLatin1().constData());
        // A key code stands for a key, not a character: "a" and "A" give the same one, and Shift
        // must be listed by itself.
        const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(display_, sym);
        if (code == 0)
            qFatal("no key for the keysym %s", qPrintable(name));
        codes.push_back(code);
    }
    for (KeyCode code : codes)
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
    for (auto it = codes.rbegin(); it != codes.rend(); ++it)
        XTestFakeKeyEvent(display_, *it, False, CurrentTime);
    XSync(display_, False);
}

void XSession::drag(QPoint from, QPoint to) {
    XTestFakeMotionEvent(display_, -1, from.x(), from.y(), CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XSync(display_, False);
    constexpr int steps = 20;
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing keeps the rounding from adding up. For a way of (30, 10) the
        // first step is (2, 1) and the last exactly (30, 10); twenty steps of a rounded (2, 1)
        // would end at (40, 20).
        const QPoint at = from + (to - from) * i / steps;
        XTestFakeMotionEvent(display_, -1, at.x(), at.y(), CurrentTime);
        // Sends each step on its own; left in Xlib's buffer, the steps could reach the server in
        // one burst despite the sleeps.
        XSync(display_, False);
        QThread::msleep(10);
    }
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XSync(display_, False);
    // The window manager holds the pointer while it moves a window, until it has seen the
    // button go up; a click before then would be the window manager's, not the program's.
    pollUntil(
        [this] {
            const Window root = DefaultRootWindow(display_);
            // The server refuses the grab while another client holds the pointer, which makes it a
            // test for that. A successful grab is given up at once, or this connection would
            // itself swallow the next click. After 5 seconds of refusals the drag returns all the
            // same.
            if (XGrabPointer(display_, root, False, 0, GrabModeAsync, GrabModeAsync, None, None,
                             CurrentTime) != GrabSuccess)
                return false;
            XUngrabPointer(display_, CurrentTime);
            XSync(display_, False);
            return true;
        },
        5000);
}

namespace {
constexpr long userSource = 2; // EWMH source indication: a direct action of the user
}

// A client message has room for five longs, so data may hold no more than five; those not given
// stay 0.
void XSession::sendToWindowManager(XWindow window, const char* type,
                                   std::initializer_list<long> data) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom(type);
    event.xclient.format = 32;
    int i = 0;
    for (long item : data)
        event.xclient.data.l[i++] = item;
    // The window manager is the client that holds substructure redirection on the root, so the
    // message goes to the root with these masks while its window field names the window meant.
    XSendEvent(display_, DefaultRootWindow(display_), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(display_, False);
}

void XSession::requestMaximised(XWindow window, bool maximised) {
    // 1 adds the states and 0 removes them. Both directions travel in one message, so the window
    // does not pass through being maximised in one of them.
    sendToWindowManager(window, "_NET_WM_STATE",
                        {maximised ? 1 : 0, long(atom("_NET_WM_STATE_MAXIMIZED_VERT")),
                         long(atom("_NET_WM_STATE_MAXIMIZED_HORZ")), userSource});
}

void XSession::requestClientArea(XWindow window, const QRect& area) {
    // Static gravity: the position is that of the client area itself. (Given a north-west
    // position for a window of static gravity, openbox keeps a wrong corner of it, and the
    // next title-bar drag puts the window off by the frame's width.)
    const long flags = StaticGravity | (0xF << 8) | (userSource << 12);
    // The flags come to 0x2F0A: 0xA for static gravity, 0xF00 to say that x, y, width and height
    // are all given, and 0x2000 for the user as source.
    sendToWindowManager(window, "_NET_MOVERESIZE_WINDOW",
                        {flags, area.x(), area.y(), area.width(), area.height()});
}

void XSession::requestMinimise(XWindow window) {
    sendToWindowManager(window, "WM_CHANGE_STATE", {IconicState});
}

void XSession::requestActivate(XWindow window) {
    sendToWindowManager(window, "_NET_ACTIVE_WINDOW", {userSource, CurrentTime, 0});
}

// A window that supports _NET_WM_PING sends the ping back to the root from its event handling. The
// answer thus shows that the program has got past the events queued for it before the ping,
// provided the input was synced first, as click(), press() and drag() do. Returns false if no
// answer comes within 10 seconds.
bool XSession::waitUntilHandled(XWindow window) {
    if (!pinger_) {
        pinger_ = XOpenDisplay(displayName_.toLatin1().constData());
        if (!pinger_)
            return false;
        // The answer goes to the root window, to those who watch it (its structure, or its
        // substructure, as toolkits differ).
        XSelectInput(pinger_, DefaultRootWindow(pinger_),
                     StructureNotifyMask | SubstructureNotifyMask);
    }
    static long serial = 0;
    // The counter runs on over all calls, so a late answer to a ping that timed out carries a
    // lower number and is skipped.
    const long stamp = ++serial; // tells this ping's answer from others
    const Atom protocols = XInternAtom(pinger_, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(pinger_, "_NET_WM_PING", False);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(ping);
    event.xclient.data.l[1] = stamp;
    event.xclient.data.l[2] = long(window);
    // With an empty event mask the server delivers the message to the client that created the
    // window, whatever events that client has selected.
    XSendEvent(pinger_, window, False, NoEventMask, &event);
    XSync(pinger_, False);
    return pollUntil(
        [&] {
            // Checking for pending events first keeps XNextEvent from blocking. Other traffic on
            // the root is read and dropped here, so it does not pile up.
            while (XPending(pinger_)) {
                XEvent answer;
                XNextEvent(pinger_, &answer);
                if (answer.type == ClientMessage && answer.xclient.message_type == protocols &&
                    answer.xclient.data.l[0] == long(ping) && answer.xclient.data.l[1] == stamp)
                    return true;
            }
            return false;
        },
        10000);
}

// Call this before the action to be observed. Windows from earlier calls stay selected, since
// nothing here takes a selection back.
void XSession::watch(const std::vector<XWindow>& windows) {
    if (!watcher_)
        watcher_ = XOpenDisplay(displayName_.toLatin1().constData());
    if (!watcher_)
        qFatal("cannot open display %s to watch it", qPrintable(displayName_));
    // The root reports on its direct children, which is how windows not yet known are seen from
    // their creation. A window already moved into a frame is no longer such a child and needs the
    // selection of its own below.
    XSelectInput(watcher_, DefaultRootWindow(watcher_), SubstructureNotifyMask);
    for (XWindow window : windows)
        XSelectInput(watcher_, window, StructureNotifyMask | PropertyChangeMask);
    XSync(watcher_, True); // what came before is not of interest
}

// Hands over the events in the order the server sent them and empties the queue, so a second call
// returns just what came since. One change can appear twice, when a window is both selected itself
// and a child of the root. Without an earlier watch() the list is empty.
std::vector<WindowEvent> XSession::watchedEvents() {
    std::vector<WindowEvent> events;
    if (!watcher_)
        return events;
    XSync(watcher_, False);
    while (XPending(watcher_)) {
        XEvent e;
        XNextEvent(watcher_, &e);
        WindowEvent w;
        // Set for events a client made with XSendEvent, such as the unmap notice sent to the root
        // on withdrawing a window. They tell what a client says, not what the server did.
        w.synthetic = e.xany.send_event;
        switch (e.type) {
        case CreateNotify:
            w.kind = WindowEvent::Created;
            // The common window field names the window the event was selected on, here the root.
            // The window concerned stands in a field of each event type's own, so each case reads
            // it separately.
            w.window = e.xcreatewindow.window;
            break;
        case MapNotify:
            w.kind = WindowEvent::Mapped;
            w.window = e.xmap.window;
            break;
        case UnmapNotify:
            w.kind = WindowEvent::Unmapped;
            w.window = e.xunmap.window;
            break;
        case PropertyNotify:
            w.kind = WindowEvent::PropertyChanged;
            w.window = e.xproperty.window;
            // A deleted property is reported the same way as a changed one; the two are not told
            // apart here.
            if (char* name = XGetAtomName(watcher_, e.xproperty.atom)) {
                w.property = QString::fromLatin1(name);
                XFree(name);
            }
            break;
        case ConfigureNotify:
            w.kind = WindowEvent::Configured;
            w.window = e.xconfigure.window;
            break;
        case ReparentNotify:
            w.kind = WindowEvent::Reparented;
            w.window = e.xreparent.window;
            break;
        case DestroyNotify:
            w.kind = WindowEvent::Destroyed;
            w.window = e.xdestroywindow.window;
            break;
        default:
            w.window = e.xany.window;
            break;
        }
        events.push_back(w);
    }
    return events;
}

QString WindowEvent::describe() const {
    // Indexed by kind, so the names must keep the order of the enumeration's values.
    static const char* const names[] = {"created",    "mapped",     "unmapped",  "property changed",
                                        "configured", "reparented", "destroyed", "other event"};
    // Gives for example "0x400007 unmapped (sent by a client)", with the window number in
    // hexadecimal.
    QString text = QStringLiteral("0x%1 %2").arg(window, 0, 16).arg(QLatin1String(names[kind]));
    if (!property.isEmpty())
        text += QLatin1Char(' ') + property;
    if (synthetic)
        text += QStringLiteral(" (sent by a client)");
    return text;
}

} // namespace e2e
