#pragma once

#include <QRect>
#include <QString>

class QPainter;

namespace ui {

// The caption rule of labels and text boxes: lines broken at CR LF and wrapped at word
// boundaries, each line centred, from the top edge down, cut off at the frame.
void drawCentredText(QPainter& painter, const QRect& frame, const QString& text);

} // namespace ui
