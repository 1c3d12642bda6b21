#include "ui/push_button.h"

#include "ui/fonts.h"
#include "ui/utf8.h"

namespace ui {

PushButton::PushButton(const ControlDef& def, QWidget* page) : QPushButton(page) {
    setText(fromUtf8(def.caption));
    setFont(makeFont(def.font));
    setFocusPolicy(Qt::StrongFocus);
    // An auto-default button clicks on Return and on the keypad's Enter while it has the
    // focus, as it does on Space.
    setAutoDefault(true);
}

} // namespace ui
