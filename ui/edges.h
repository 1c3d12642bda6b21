#pragma once

#include <QPainter>
#include <QPalette>
#include <QRect>
#include <qdrawutil.h>

namespace ui {

// The borders that controls draw just inside their frames. Each returns the area inside it.

// A sunken 3-D edge two pixels deep, in the shades of the palette: that of text boxes and of
// labels with a 3-D single border.
inline QRect drawSunkenEdge(QPainter& painter, const QRect& frame, const QPalette& palette) {
    qDrawWinPanel(&painter, frame, palette, true);
    return frame.adjusted(2, 2, -2, -2);
}

// A flat single border: a one-pixel black line.
inline QRect drawFlatBorder(QPainter& painter, const QRect& frame) {
    painter.save();
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.restore();
    return frame.adjusted(1, 1, -1, -1);
}

} // namespace ui
