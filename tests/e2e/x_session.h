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
    QString title(XWindow window) const;         // _NET_WM_NAME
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

  private:
    unsigned long atom(const char* name) const;
    bool windowManagerReady() const;

    // Made by start(): a run that only lists the test functions ends inside QTest, before any
    // destructor, and must leave no folder behind.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QProcess> server_;
    std::unique_ptr<QProcess> windowManager_;
    _XDisplay* display_ = nullptr;
    QString displayName_;
    QString error_;
};

} // namespace e2e
