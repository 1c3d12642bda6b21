#include "ui/text_layout.h"

#include <QPainter>

namespace ui {

void drawCentredText(QPainter& painter, const QRect& frame, const QString& text) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    painter.save();
    painter.setClipRect(frame, Qt::IntersectClip);
    painter.drawText(frame, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, lines);
    painter.restore();
}

} // namespace ui
