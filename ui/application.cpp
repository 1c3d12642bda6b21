#include "ui/application.h"

#include "ui/display.h"
#include "ui/failure.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QWidget>

#include <cstdlib>

namespace ui {

namespace {
constexpr const char* iconResource = ":/icon/ludrava.ico";
}

void setUpApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("ludrava"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.00"));
    installFontSubstitutes();
    QIcon icon;
    QImageReader reader(QString::fromLatin1(iconResource));
    for (bool more = reader.canRead(); more; more = reader.jumpToNextImage())
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    if (icon.isNull())
        fail("Не удалось загрузить значок программы.");
    QApplication::setWindowIcon(icon);
}

Application::Application(char* programName) : argv_{programName, nullptr} {
    app_ = openDisplay(argc_, argv_);
    setUpApplication();
}

Application::~Application() = default;

int Application::run() {
    return app_->exec();
}

void endProgram() {
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

} // namespace ui
