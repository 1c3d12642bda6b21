#pragma once

// One run of the program under test on an XSession: starting it, finding the window of the
// page it shows, looking at that page and working it with the mouse and the keyboard.

#include "pages.h"
#include "x_session.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>

namespace e2e {

// A click on a control, and the page that must show after it.
struct Step {
    Control control;
    Page next = Page::Quorvat1;
};
using Path = QList<Step>;

inline const Path toQuorvat2 = {{q1::next, Page::Quorvat2}};
inline const Path toQuorvat3 = {{q1::next, Page::Quorvat2}, {q2::forward, Page::Quorvat3}};
inline const Path toLibrary = {{q1::library, Page::Biblioteka}};

// How a page's window stands on the screen, as the window manager reports it.
struct WindowPlace {
    bool maximised = false;
    QRect frame;      // in the normal state: the frame's outer rectangle; null: anywhere
    QSize clientSize; // in the normal state: the size of the client area; empty: any

    QString describe() const;
};

class LudravaRun {
  public:
    static constexpr int timeoutMs = 15000; // generous: the tests wait for conditions

    LudravaRun(XSession& x, QString program);
    ~LudravaRun(); // ends the program if it still runs

    bool start();
    const QString& error() const { return error_; }

    // Waits until the program shows page and nothing else, with its first frame painted, in
    // the window state the page opens in, as the active window, and has taken in all the
    // window system told it. A page shown again must come back in the window it had before,
    // and no two pages may share a window.
    bool waitForPage(Page page);
    // The same, for a page that must show as place says.
    bool waitForPage(Page page, const WindowPlace& place);
    Page page() const { return page_; }
    XWindow window() const { return window_; }
    QRect clientArea() const { return client_; } // root coordinates
    // The window of a page that has been shown, else 0.
    XWindow windowOf(Page page) const;
    // How the page shown stands now, as the window manager reports it.
    WindowPlace place() const;

    QImage grab() const; // the client area of the page shown
    // A look at the client area: empty when it shows what is wanted, else what it shows instead.
    using Check = std::function<QString(const QImage&)>;
    // Waits until the client area passes check; on timeout the error says what it showed last
    // and where a screenshot went.
    bool waitForScreen(const Check& check);

    // Clicks the controls of a path one after the other, each time waiting for the next page
    // in the state it opens in.
    bool walk(const Path& path);

    void click(QPoint clientPoint);
    void click(const Control& control) { click(control.centre()); }
    void press(const QStringList& keysyms) { x_.press(keysyms); }

    // Waits for the program to end on its own with exit code 0.
    bool waitForCleanExit();

    // With LUDRAVA_E2E_SHOTS set to a directory, saves the client area there as name.png.
    void saveShot(const QString& name) const;

  private:
    std::vector<XWindow> shownWindows() const;
    QString whyNot(Page page, XWindow window, const WindowPlace& place) const;
    QString lookAround() const;
    QString keepScreenshot(const QImage& image) const;

    XSession& x_;
    QString program_;
    QTemporaryDir runtime_; // the program's XDG_RUNTIME_DIR, private to it
    std::unique_ptr<QProcess> process_;
    QString error_;
    std::map<Page, XWindow> windows_;
    Page page_ = Page::Quorvat1;
    XWindow window_ = 0;
    QRect client_;
};

} // namespace e2e
