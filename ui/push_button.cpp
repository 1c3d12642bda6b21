#include "ui/push_button.h"

#include "ui/fonts.h"
#include "ui/utf8.h"

#include <QKeyEvent>

namespace ui {

PushButton::PushButton(const ControlDef& def, QWidget* page) : QPushButton(page) {
    setText(fromUtf8(def.caption));
    setFont(makeFont(def.font));
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
}

void PushButton::keyPressEvent(QKeyEvent* event) {
    // Space is the toolkit's own; Enter clicks the focused button as well.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat() && event->modifiers() == Qt::NoModifier) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace ui
