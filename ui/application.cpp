/*
 * Creates the application object, gives it its shared settings, and runs or ends its event loop.
 * The display is opened first, because the window icon needs a living application; run then blocks
 * until endProgram asks the loop to exit.
 */
#include "ui/application.h"

#include "ui/display.h"
#include "ui/failure.h"
#include "ui/fonts.h"
#include "ui/version.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

#include <cstdlib>

namespace ui {

namespace {
constexpr const char* iconResource = ":/icon/ludrava.ico";
}

void setUpApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("ludrava"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(versionText));
    installFontSubstitutes();
    // QIcon reads every image of the file; one it cannot read leaves it without sizes, not null.
    const QIcon icon(QString::fromLatin1(iconResource));
    if (icon.availableSizes().isEmpty())
        fail("Не удалось загрузить значок программы.");
    QApplication::setWindowIcon(icon);
}

Application::Application(char* programName) : argv_{programName, nullptr} {
    // QApplication keeps referring to argc and argv, so both are members declared before app_ and
    // outlive it.
    app_ = openDisplay(argc_, argv_);
    setUpApplication();
}

Application::~Application() = default;

int Application::run() {
    return app_->exec();
}

void endProgram() {
    // Hiding sends no close event, so no close handler runs from here.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

} // namespace ui
