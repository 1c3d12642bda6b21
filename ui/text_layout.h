#pragma once

#include <QRect>

#include <QString>
#include <string_view>

class QPainter;

namespace ui {

// The caption rule of labels and text boxes: lines broken at CR LF and wrapped at word
// boundaries, each line centred, from the top edge down, cut off at the frame.
void drawCentredText(QPainter& painter, const QRect& frame, const QString& text);

QString fromUtf8(std::string_view text);

} // namespace ui
