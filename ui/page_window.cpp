#include "ui/page_window.h"

#include "ui/colour_resolve.h"
#include "ui/fonts.h"
#include "ui/picture_box.h"
#include "ui/utf8.h"

#include <QCloseEvent>
#include <QPainter>
#include <QWindow>

namespace ui {

PageWindow::PageWindow(const PageDef& def) : QWidget(nullptr), back_(def.back) {
    setObjectName(fromUtf8(def.name));
    setWindowTitle(fromUtf8(def.caption));
    setFont(makeFont(def.font));
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (!def.picture.empty())
        picture_ = loadPicture(def.picture);
    resize(toPixels(def.clientWidth), toPixels(def.clientHeight));
}

void PageWindow::showAsHidden() {
    if (normalPlace_ && !isMaximized()) {
        setGeometry(*normalPlace_);
        // A position set on the window is passed to the window system as one the user chose,
        // which it keeps instead of placing the window afresh. The widget skips this when its
        // geometry has not changed; the window does not.
        windowHandle()->setPosition(normalPlace_->topLeft());
    } else if (normalPlace_) {
        // Maximised, the window's geometry is the window system's. The normal one goes to the
        // window alone, as the one the window system restores it to; the widget keeps the
        // maximised geometry it was given.
        windowHandle()->setGeometry(*normalPlace_);
    }
    // A window never shown in the normal state leaves its place to the window system, as on
    // its first showing. show() keeps the maximised state.
    show();
}

void PageWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), resolve(back_, palette()));
    if (!picture_.isNull())
        painter.drawPixmap(QPoint(0, 0), picture_);
}

void PageWindow::moveEvent(QMoveEvent*) {
    rememberNormalPlace();
}

void PageWindow::resizeEvent(QResizeEvent*) {
    rememberNormalPlace();
}

void PageWindow::rememberNormalPlace() {
    // The window system reports a maximise as a state change first, then the new geometry, and
    // a restore the same way round: geometry seen in the normal state is the normal geometry.
    // Once hidden, the window may still be moved by the window system as it takes the frame
    // off; that is no place of the user's.
    if (isVisible() &&
        !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        normalPlace_ = geometry();
}

void PageWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (onClose_)
        onClose_();
}

} // namespace ui
