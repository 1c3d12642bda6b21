#include "ui/display.h"

#include <QApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace ui {

namespace {

struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

std::vector<HeldMessage> held;

// Which window system the toolkit was asked for: the platform named in QT_QPA_PLATFORM
// (without its options), else the toolkit's default here.
QString platformName() {
    const QString asked = qEnvironmentVariable("QT_QPA_PLATFORM");
    return asked.isEmpty() ? QStringLiteral("xcb") : asked.section(QLatin1Char(':'), 0, 0);
}

[[noreturn]] void cannotOpen() {
    const QString platform = platformName();
    const QString text =
        qEnvironmentVariableIsSet("DISPLAY")
            ? QStringLiteral("не удаётся открыть дисплей «%1» (платформа «%2»).")
                  .arg(qEnvironmentVariable("DISPLAY"), platform)
            : QStringLiteral("не удаётся открыть дисплей: DISPLAY не задан (платформа «%1»).")
                  .arg(platform);
    std::fprintf(stderr, "ludrava: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    // At once: the toolkit is half made, nothing of it is to be torn down.
    std::_Exit(EXIT_FAILURE);
}

// While the application object is made: the toolkit ends a failed start with a fatal message,
// which becomes the program's own report; every other message waits.
void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg)
        cannotOpen();
    held.push_back({type, context.file, context.line, context.function, context.category, text});
}

} // namespace

std::unique_ptr<QApplication> openDisplay(int& argc, char** argv) {
    const QtMessageHandler previous = qInstallMessageHandler(holdBack);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& m : held)
        qt_message_output(m.type, QMessageLogContext(m.file, m.line, m.function, m.category),
                          m.text);
    held.clear();
    return application;
}

} // namespace ui
