#include "ui/text_box.h"

#include "ui/colour_resolve.h"
#include "ui/fonts.h"
#include "ui/text_layout.h"
#include "ui/utf8.h"

#include <QPainter>
#include <qdrawutil.h>

namespace ui {

namespace {
constexpr int edge = 2; // the sunken 3-D edge is two pixels deep
}

TextBox::TextBox(const ControlDef& def, QWidget* page)
    : QWidget(page), text_(fromUtf8(def.caption)),
      back_(def.back.value_or(colour::windowBackground)) {
    setFont(makeFont(def.font));
    setFocusPolicy(Qt::NoFocus);
    setEnabled(def.enabled);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TextBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), resolve(back_, palette()));
    qDrawWinPanel(&painter, rect(), palette(), true);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    drawCentredText(painter, rect().adjusted(edge + 1, edge + 1, -edge - 1, -edge - 1), text_);
}

} // namespace ui
