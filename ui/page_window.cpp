#include "ui/page_window.h"

#include "ui/colour_resolve.h"
#include "ui/fonts.h"
#include "ui/picture_box.h"
#include "ui/text_layout.h"

#include <QCloseEvent>
#include <QPainter>
#include <QWindow>

namespace ui {

PageWindow::PageWindow(const PageDef& def)
    : QWidget(nullptr), back_(def.back),
      ownSize_(toPixels(def.clientWidth), toPixels(def.clientHeight)) {
    setObjectName(fromUtf8(def.name));
    setWindowTitle(fromUtf8(def.caption));
    setFont(makeFont(def.font));
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (!def.picture.empty())
        picture_ = loadPicture(def.picture);
    resize(ownSize_);
}

void PageWindow::showAsHidden() {
    const bool maximised = isMaximized();
    // Setting the geometry of a hidden window also drops its maximised state; it is given back
    // below, so that the window system keeps this geometry as the one to restore to.
    if (normalPlace_) {
        setGeometry(*normalPlace_);
        // A position set on the window is passed to the window system as one the user chose,
        // which it then keeps instead of placing the window afresh. The widget skips this when
        // its geometry has not changed, the window does not.
        windowHandle()->setPosition(normalPlace_->topLeft());
    } else {
        resize(ownSize_);
    }
    if (maximised)
        showMaximized();
    else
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
    // While hidden the window system may move the window out of its frame; that is no place
    // of the user's.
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
