#include "ui/page_window.h"

#include "ui/colour_resolve.h"
#include "ui/fonts.h"
#include "ui/picture_box.h"
#include "ui/utf8.h"

#include <QCloseEvent>
#include <QPainter>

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

void PageWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), resolve(back_, palette()));
    if (!picture_.isNull())
        painter.drawPixmap(QPoint(0, 0), picture_);
}

void PageWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (onClose_)
        onClose_();
}

} // namespace ui
