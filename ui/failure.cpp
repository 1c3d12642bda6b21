/*
 * Reports an error that cannot be recovered from, on standard error before any message box, and
 * then exits.
 */
#include "ui/failure.h"

#include "ui/utf8.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace ui {

void fail(std::string_view what) {
    const QString text = fromUtf8(what);
    std::fprintf(stderr, "ludrava: %s\n", text.toLocal8Bit().constData());
    // Without a QApplication the cast gives null and the box is skipped.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QMessageBox::critical(nullptr, QStringLiteral("Лудрава"),
                              QStringLiteral("Программа не может продолжить работу.\n\n") + text);
    std::exit(EXIT_FAILURE);
}

} // namespace ui
