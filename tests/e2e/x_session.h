#pragma once

// A private X server with a window manager, and the few things a person does with it: look at
// the screen, move the mouse, click and press keys. Everything goes through the real server:
// pixels come from the root window, input from the XTEST extension.

#include <QImage>
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

struct _XDisplay;

namespace e2e {

using XWindow = unsigned long;

// Polls condition every few milliseconds, handling Qt events in between, until it holds or
// timeoutMs passes. Returns whether it held.
bool pollUntil(const std::function<bool()>& condition, int timeoutMs);

// Returns a process that dies with the test: it gets SIGKILL when the test process ends.
std::unique_ptr<QProcess> childProcess();

// One event of the X server about a window, as a client that watches it receives it.
struct WindowEvent {
    enum Kind {
        Created,
        Mapped,
        Unmapped,
        PropertyChanged,
        Configured,
        Reparented,
        Destroyed,
        Other
    };
    Kind kind = Other;
    XWindow window = 0;     // the window the event is about
    bool synthetic = false; // sent by a client (XSendEvent), not made by the server
    QString property;       // PropertyChanged: the property's name

    QString describe() const;
};

class XSession {
  public:
    static constexpr QSize screenSize{1280, 1024};

    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Starts Xvfb on a free display, then openbox, and waits until the window manager has
    // taken the screen. On failure returns false with the reason in error().
    bool start();
    // Stops the window manager and the server. Safe to call more than once.
    void stop();
    const QString& error() const { return error_; }

    // ":N", for the DISPLAY of programs started on this server.
    const QString& displayName() const { return displayName_; }

    // The top-level windows the window manager manages, oldest first.
    std::vector<XWindow> clientWindows() const;
    qint64 processOf(XWindow window) const; // _NET_WM_PID, or -1
    bool isViewable(XWindow window) const;
    QRect clientArea(XWindow window) const;      // in root coordinates; empty once it is gone
    QMargins frameExtents(XWindow window) const; // the window manager's frame round it
    // The outer rectangle of the frame round the window, in root coordinates.
    QRect frameArea(XWindow window) const { return clientArea(window) + frameExtents(window); }
    // Whether the window's WM_NORMAL_HINTS give the window manager a position to put it at.
    bool asksForPosition(XWindow window) const;
    QString title(XWindow window) const; // _NET_WM_NAME
    QStringList wmClass(XWindow window) const;
    QStringList netWmState(XWindow window) const;    // atom names
    std::vector<QImage> icons(XWindow window) const; // from _NET_WM_ICON
    XWindow activeWindow() const;                    // _NET_ACTIVE_WINDOW of the root
    XWindow inputFocus() const;

    // What the screen shows inside rect (root coordinates), as RGB32.
    QImage grab(const QRect& rect) const;
    QImage grabScreen() const { return grab(QRect(QPoint(0, 0), screenSize)); }

    // A left click at a point of the root window, as a real mouse would make it.
    void click(QPoint at);
    // Presses the keys named by their keysyms in order, then lets them go in reverse order:
    // {"Alt_L", "F4"} is Alt+F4.
    void press(const QStringList& keysyms);
    // A left-button drag from one point of the root window to another, moving in small steps
    // as a hand does: on a title bar it moves the window.
    void drag(QPoint from, QPoint to);

    // What a user asks of the window manager through a pager, a task bar or the frame's
    // buttons: the EWMH and ICCCM requests, marked as the user's own (source indication 2).
    void requestMaximised(XWindow window, bool maximised);
    // Moves and sizes the window so that its client area covers area (root coordinates).
    void requestClientArea(XWindow window, const QRect& area);
    void requestMinimise(XWindow window);
    void requestActivate(XWindow window); // brings a minimised window back, too

    // Pings the program that owns the window (_NET_WM_PING) and waits for its answer: once it
    // comes, the program has taken in everything the server told it before the ping.
    bool waitUntilHandled(XWindow window);

    // From now on, records the events the server sends about these windows and their
    // properties, and about the windows made or unmapped at the top level (the root's
    // substructure), in the order the server sends them.
    void watch(const std::vector<XWindow>& windows);
    // The events recorded since the last call, oldest first.
    std::vector<WindowEvent> watchedEvents();

  private:
    unsigned long atom(const char* name) const;
    bool windowManagerReady() const;
    void sendToWindowManager(XWindow window, const char* type, std::initializer_list<long> data);

    // Made by start(): a run that only lists the test functions ends inside QTest, before any
    // destructor, and must leave no folder behind.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QProcess> server_;
    std::unique_ptr<QProcess> windowManager_;
    _XDisplay* display_ = nullptr;
    // Connections of their own, so that their events stay apart.
    _XDisplay* watcher_ = nullptr;
    _XDisplay* pinger_ = nullptr;
    QString displayName_;
    QString error_;
};

} // namespace e2e
