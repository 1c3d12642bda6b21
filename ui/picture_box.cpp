#include "ui/picture_box.h"

#include "ui/failure.h"
#include "ui/utf8.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace ui {

QPixmap loadPicture(std::string_view resource) {
    // The format is named after the suffix: left to itself the reader asks every image plugin
    // about the file first, loading each of them.
    const QString name = fromUtf8(resource);
    QImageReader reader(name, QFileInfo(name).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    const QPixmap picture = QPixmap::fromImage(reader.read());
    if (picture.isNull())
        fail("Не удалось загрузить рисунок «" + std::string(resource) + "».");
    return picture;
}

PictureBox::PictureBox(const ControlDef& def, QWidget* page)
    : QWidget(page), picture_(loadPicture(def.picture)) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture_);
}

} // namespace ui
