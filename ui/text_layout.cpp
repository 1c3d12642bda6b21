#include "ui/text_layout.h"

#include <QPainter>

namespace ui {

void drawCentredText(QPainter& painter, const QRect& frame, const QString& text) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Without Qt::TextDontClip, drawText itself cuts the text off at the frame.
    painter.drawText(frame, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, lines);
}

} // namespace ui
