/*
 * Runs the program as a child process on the test's X display and watches it from outside, through
 * its windows and pixels. start launches it, and waitForPage then polls until one window shows the
 * wanted page and records that window, on which grab, click, place and waitForScreen work. So a
 * page must have been waited for before these are used. The waiting calls return false on failure
 * and leave the reason in error_.
 */
#include "ludrava_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcessEnvironment>

#include <atomic>

namespace e2e {

namespace {
const QString maximisedVert = QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT");
const QString maximisedHorz = QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ");
} // namespace

LudravaRun::LudravaRun(XSession& x, QString program) : x_(x), program_(std::move(program)) {}

// Kills the program rather than asking it to close, so a hung one can't outlive its test, and
// waits up to 5 seconds for it to be gone.
LudravaRun::~LudravaRun() {
    if (process_ && process_->state() != QProcess::NotRunning) {
        process_->kill();
        process_->waitForFinished(5000);
    }
}

// Returns once the process is running, which may be before it has a window; waitForPage covers
// that.
bool LudravaRun::start() {
    process_ = childProcess();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), x_.displayName());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // One logical pixel to a screen pixel, and Qt's own look, whatever the caller's desktop.
    for (const char* name :
         {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
          "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING", "QT_QPA_PLATFORMTHEME",
          "QT_STYLE_OVERRIDE", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION"})
        env.remove(QString::fromLatin1(name));
    // The program gets this run's own runtime directory instead of the caller's.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    process_->setProcessEnvironment(env);
    // The program's output appears among the test's own, where its messages help to explain a
    // failure.
    process_->setProcessChannelMode(QProcess::ForwardedChannels);
    process_->start(program_, {});
    if (!process_->waitForStarted(timeoutMs)) {
        error_ = QStringLiteral("%1 did not start: %2").arg(program_, process_->errorString());
        return false;
    }
    return true;
}

// Picks windows by process id, so those of other programs on the display don't count, and leaves
// out windows that exist but aren't viewable.
std::vector<XWindow> LudravaRun::shownWindows() const {
    std::vector<XWindow> shown;
    if (!process_)
        return shown;
    for (XWindow w : x_.clientWindows())
        if (x_.processOf(w) == process_->processId() && x_.isViewable(w))
            shown.push_back(w);
    return shown;
}

// Describes the present state for error messages: whether the program still runs, then the shown
// windows with their id, title, geometry and state. Exit code -1 means that no process was ever
// created.
QString LudravaRun::lookAround() const {
    QString text;
    if (!process_ || process_->state() == QProcess::NotRunning)
        text += QStringLiteral("the program is not running (exit code %1); ")
                    .arg(process_ ? process_->exitCode() : -1);
    const auto shown = shownWindows();
    text += QStringLiteral("%1 window(s) shown").arg(shown.size());
    for (XWindow w : shown) {
        const QRect area = x_.clientArea(w);
        text += QStringLiteral("; 0x%1 \"%2\" %3x%4+%5+%6 [%7]%8")
                    .arg(w, 0, 16)
                    .arg(x_.title(w))
                    .arg(area.width())
                    .arg(area.height())
                    .arg(area.x())
                    .arg(area.y())
                    .arg(x_.netWmState(w).join(QLatin1Char(' ')))
                    .arg(x_.activeWindow() == w ? QStringLiteral(" active") : QString());
    }
    return text;
}

// Names just what the place demands. An empty client size or a null frame stands for no demand and
// is left out, as in "normal, client area 640x480".
QString WindowPlace::describe() const {
    if (maximised)
        return QStringLiteral("maximised");
    QString text = QStringLiteral("normal");
    if (!clientSize.isEmpty())
        text +=
            QStringLiteral(", client area %1x%2").arg(clientSize.width()).arg(clientSize.height());
    if (!frame.isNull())
        text += QStringLiteral(", frame %1x%2+%3+%4")
                    .arg(frame.width())
                    .arg(frame.height())
                    .arg(frame.x())
                    .arg(frame.y());
    return text;
}

// 0 means that the page hasn't been seen yet in this run.
XWindow LudravaRun::windowOf(Page page) const {
    const auto known = windows_.find(page);
    return known == windows_.end() ? 0 : known->second;
}

// Takes down where the current window is. The result can be handed to waitForPage later to check
// that a page comes back in the same place.
WindowPlace LudravaRun::place() const {
    const QStringList state = x_.netWmState(window_);
    return {state.contains(maximisedVert) && state.contains(maximisedHorz), x_.frameArea(window_),
            x_.clientArea(window_).size()};
}

bool LudravaRun::waitForPage(Page page) {
    const PageLook& wanted = look(page);
    // The frame is left null, so the position isn't checked. A maximised page gets no size either,
    // as its design size doesn't apply then.
    return waitForPage(page,
                       {wanted.maximised, {}, wanted.maximised ? QSize() : wanted.clientSize});
}

// Empty when window shows page as place says, else what is wrong.
QString LudravaRun::whyNot(Page page, XWindow w, const WindowPlace& place) const {
    const PageLook& wanted = look(page);
    // A page has a window of its own. One already recorded for another page means that the program
    // still shows the old page or has reused its window.
    for (const auto& [other, window] : windows_)
        if (other != page && window == w)
            return QStringLiteral("the window shown is that of %1").arg(look(other).name);
    // A page seen before must return in the window it had then; on a first visit there is nothing
    // to compare.
    if (const XWindow known = windowOf(page); known && known != w)
        return QStringLiteral("the page came back in another window");
    if (x_.title(w) != QString::fromUtf8(wanted.caption))
        return QStringLiteral("the caption is \"%1\"").arg(x_.title(w));
    const QStringList state = x_.netWmState(w);
    const QRect area = x_.clientArea(w);
    if (place.maximised) {
        if (!state.contains(maximisedVert) || !state.contains(maximisedHorz))
            return QStringLiteral("not maximised");
        // A maximised window spans the screen but for the frame.
        if (area.width() < XSession::screenSize.width() - 20 ||
            area.height() < XSession::screenSize.height() - 80)
            return QStringLiteral("maximised but only %1x%2").arg(area.width()).arg(area.height());
    } else {
        // One direction is enough to fail here, while the maximised case needs both, so a window
        // stretched in a single direction passes as neither.
        if (state.contains(maximisedVert) || state.contains(maximisedHorz))
            return QStringLiteral("maximised");
        if (!place.clientSize.isEmpty() && area.size() != place.clientSize)
            return QStringLiteral("the client area is %1x%2").arg(area.width()).arg(area.height());
        if (const QRect frame = x_.frameArea(w); !place.frame.isNull() && frame != place.frame)
            return QStringLiteral("the frame is at %1x%2+%3+%4, not %5")
                .arg(frame.width())
                .arg(frame.height())
                .arg(frame.x())
                .arg(frame.y())
                .arg(place.describe());
    }
    if (x_.activeWindow() != w)
        return QStringLiteral("not the active window");
    // The bottom-right corner is bare page on every page: blue once the page is drawn.
    const QImage corner = x_.grab(QRect(area.bottomRight() - QPoint(3, 3), QSize(1, 1)));
    // QRect's bottomRight lies inside the area: for 640x480 at the origin it is (639, 479), and
    // the pixel read is (636, 476). A null grab counts as not drawn.
    if (corner.isNull() || corner.pixel(0, 0) != rgb::pageBlue)
        return QStringLiteral("the page background is not drawn");
    return {};
}

// Polls until everything holds in the same round. why is overwritten in each round, so after a
// timeout it gives the last obstacle rather than the first.
bool LudravaRun::waitForPage(Page page, const WindowPlace& place) {
    QString why;
    const bool shown = pollUntil(
        [&] {
            const auto windows = shownWindows();
            // While pages change, two windows or none may be shown for a moment; that is a reason
            // to poll again, not a failure at once.
            if (windows.size() != 1) {
                why = QStringLiteral("not exactly one window shown");
                return false;
            }
            const XWindow w = windows.front();
            why = whyNot(page, w, place);
            if (!why.isEmpty())
                return false;
            // What the user does next meets a program that has seen all this.
            if (!x_.waitUntilHandled(w)) {
                why = QStringLiteral("the program does not answer a ping");
                return false;
            }
            // Set after the last check, so a round that fails leaves the previously accepted
            // window in place.
            window_ = w;
            client_ = x_.clientArea(w);
            return true;
        },
        timeoutMs);
    if (!shown) {
        error_ = QStringLiteral("%1 did not show %2: %3 (%4)")
                     .arg(look(page).name, place.describe(), why, lookAround());
        return false;
    }
    page_ = page;
    // Remembered for later visits, when whyNot asks for the same window again.
    windows_[page] = window_;
    return true;
}

QImage LudravaRun::grab() const {
    // The area is asked for anew at each grab, so a window that has moved is still caught; without
    // an area the image is null.
    const QRect area = x_.clientArea(window_);
    return area.isEmpty() ? QImage() : x_.grab(area);
}

// Saves the whole screen, which also shows what lies around or over the page. The image passed in
// just decides whether the note about a missing window is added.
QString LudravaRun::keepScreenshot(const QImage& image) const {
    // Shared by all runs in this test process. With the process id it keeps names apart: the
    // second failure of process 4321 goes to ludrava-e2e-4321-2.png.
    static std::atomic<int> counter = 0;
    const QString path = QDir(QDir::tempPath())
                             .filePath(QStringLiteral("ludrava-e2e-%1-%2.png")
                                           .arg(QCoreApplication::applicationPid())
                                           .arg(++counter));
    x_.grabScreen().save(path);
    return image.isNull() ? path + QStringLiteral(" (the page window is gone)") : path;
}

bool LudravaRun::waitForScreen(const Check& check) {
    QImage last;
    QString mismatch;
    if (pollUntil(
            [&] {
                last = grab();
                // A check returns an empty text when the picture is right, else what differs. A
                // missing page counts as a mismatch, so polling goes on.
                mismatch = last.isNull() ? QStringLiteral("no page") : check(last);
                return mismatch.isEmpty();
            },
            timeoutMs))
        return true;
    error_ = QStringLiteral("on %1: %2; the screen is in %3")
                 .arg(look(page_).name, mismatch, keepScreenshot(last));
    return false;
}

// Waits for each page before the next click, which would otherwise land on the page being left.
// Stops at the first step that fails, with the reason from waitForPage.
bool LudravaRun::walk(const Path& path) {
    for (const Step& step : path) {
        click(step.control);
        if (!waitForPage(step.next))
            return false;
    }
    return true;
}

void LudravaRun::click(QPoint clientPoint) {
    // Turns a point in the page into a screen point, using the window's position at this moment.
    x_.click(x_.clientArea(window_).topLeft() + clientPoint);
}

// Needs a started process. Ending in time isn't enough: a crash or an exit code other than 0 also
// fails.
bool LudravaRun::waitForCleanExit() {
    if (!process_->waitForFinished(timeoutMs)) {
        error_ = QStringLiteral("the program did not end (%1)").arg(lookAround());
        return false;
    }
    if (process_->exitStatus() != QProcess::NormalExit || process_->exitCode() != 0) {
        error_ = QStringLiteral("the program ended with %1 %2")
                     .arg(process_->exitStatus() == QProcess::NormalExit
                              ? QStringLiteral("exit code")
                              : QStringLiteral("a crash, signal"))
                     .arg(process_->exitCode());
        return false;
    }
    return true;
}

// Does nothing unless the variable names a directory. The result of saving is ignored, so a
// picture that can't be written doesn't fail the test.
void LudravaRun::saveShot(const QString& name) const {
    const QString dir = qEnvironmentVariable("LUDRAVA_E2E_SHOTS");
    if (!dir.isEmpty())
        grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

} // namespace e2e
