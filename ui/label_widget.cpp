/*
 * Paints a coloured, captioned label and turns a left press and release into a click. The setters
 * only store a value and request a repaint; paintEvent later draws from what is stored.
 */
#include "ui/label_widget.h"

#include "ui/colour_resolve.h"
#include "ui/edges.h"
#include "ui/fonts.h"
#include "ui/text_layout.h"
#include "ui/utf8.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

LabelWidget::LabelWidget(const ControlDef& def, QWidget* page)
    : QWidget(page), caption_(def.caption), shown_(fromUtf8(def.caption)),
      back_(def.back.value_or(quiz::colour::buttonFace)),
      fore_(def.fore.value_or(quiz::colour::buttonText)), border_(def.borderStyle),
      appearance_(def.appearance) {
    setFont(makeFont(def.font));
    setFocusPolicy(Qt::NoFocus);
    // Qt no longer clears the background, so paintEvent must fill the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LabelWidget::setBackColor(quiz::Colour value) {
    back_ = value;
    update();
}

void LabelWidget::setCaption(std::string_view utf8) {
    // The bytes are for reading back and the QString for painting, so both must change together.
    caption_ = utf8;
    shown_ = fromUtf8(utf8);
    update();
}

void LabelWidget::setForeColor(quiz::Colour value) {
    fore_ = value;
    update();
}

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), resolve(back_, palette()));
    QRect text = rect();
    if (border_ == BorderStyle::Single)
        text = appearance_ == Appearance::Flat ? drawFlatBorder(painter, rect())
                                               : drawSunkenEdge(painter, rect(), palette());
    painter.setPen(resolve(fore_, palette()));
    drawCentredText(painter, text, shown_);
}

void LabelWidget::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event) {
    // Dragging off the label before letting go cancels the click.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared before the handler runs, so the handler finds the label ready for a new press.
    pressed_ = false;
    event->accept();
    if (click && onClick_)
        onClick_();
}

} // namespace ui
