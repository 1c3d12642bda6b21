/*
 * Paints a caption fixed at construction in three layers: background, sunken edge, then text
 * inside what the edge leaves free.
 */
#include "ui/text_box.h"

#include "ui/colour_resolve.h"
#include "ui/edges.h"
#include "ui/fonts.h"
#include "ui/text_layout.h"
#include "ui/utf8.h"

#include <QPainter>

namespace ui {

TextBox::TextBox(const ControlDef& def, QWidget* page)
    : QWidget(page), text_(fromUtf8(def.caption)),
      back_(def.back.value_or(quiz::colour::windowBackground)) {
    setFont(makeFont(def.font));
    setFocusPolicy(Qt::NoFocus);
    setEnabled(def.enabled);
    // Qt does not clear the widget before painting, so paintEvent must cover the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TextBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), resolve(back_, palette()));
    const QRect inside = drawSunkenEdge(painter, rect(), palette());
    // An enabled box keeps the Active text colour even while its window is inactive.
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    // One pixel of margin per side: a 100x50 interior leaves 98x48 for text.
    drawCentredText(painter, inside.adjusted(1, 1, -1, -1), text_);
}

} // namespace ui
