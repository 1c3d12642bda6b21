// The yardstick for start-up: the least a Qt Widgets program does to show a page, one
// maximised window in the page colour with one label on it.

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Лудрава"));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(128, 128, 255));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    QLabel label(QStringLiteral("1. Соотнесите римских и греческих богов."), &window);
    label.move(20, 20);
    window.showMaximized();
    return application.exec();
}
