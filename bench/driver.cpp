/*
 * Runs the pages without a screen: it sends clicks to their controls and pumps the event loop
 * until the resulting paint arrives. An application-wide event filter and painted() share one
 * watched window and one flag, so only one window can be waited for at a time. setUp() must come
 * first, because painted() dereferences the counter created there.
 */
#include "bench/driver.h"

#include "ui/application.h"

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <fstream>
#include <string>

namespace bench {

namespace {

// Counts the paint events of top-level windows.
class PaintCounter : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            if (auto* w = static_cast<QWidget*>(watched))
                if (w->window() == last)
                    painted = true;
        // False lets the event go on to its widget; true would suppress the very paint being
        // waited for.
        return false;
    }
    QWidget* last = nullptr;
    bool painted = false;
};

PaintCounter* counter = nullptr;

// The offscreen platform warns on every page switch that it cannot raise a window.
void quiet(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.contains(QLatin1String("does not support raise()")))
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

} // namespace

std::unique_ptr<QApplication> setUp(int& argc, char** argv) {
    // Qt chooses its platform while QApplication is constructed, so this has to be set before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    auto application = std::make_unique<QApplication>(argc, argv);
    ui::setUpApplication();
    counter = new PaintCounter;
    counter->setParent(application.get());
    application->installEventFilter(counter);
    return application;
}

Pages::Pages() : set([this] { ++endRequests; }) {}

void click(ui::Page& page, std::string_view control) {
    QWidget* w = page.control(control);
    if (!w)
        qFatal("no control %.*s", int(control.size()), control.data());
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

void painted(ui::Page& page) {
    counter->last = page.window();
    // Paints delivered before this call do not count, so a click must leave its repaint pending.
    counter->painted = false;
    // processEvents() does not wait when nothing is pending, so the limit is 1000 passes, not a
    // length of time.
    for (int i = 0; i < 1000 && !counter->painted; ++i)
        QCoreApplication::processEvents();
    if (!counter->painted)
        qFatal("%s did not paint", page.definition().name.data());
}

// From "VmRSS: 5120 kB" the six characters of the key are skipped and strtol stops before "kB",
// giving 5120. The result is -1 if no such line can be read.
long vmRssKib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

} // namespace bench
