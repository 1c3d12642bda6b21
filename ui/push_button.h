#pragma once

#include "ui/page_def.h"

#include <QPushButton>

namespace ui {

// The system push button. Clicked by the mouse, and by Space, Return or the keypad's Enter
// while it has the focus.
class PushButton final : public QPushButton {
    Q_OBJECT
  public:
    PushButton(const ControlDef& def, QWidget* page);
};

} // namespace ui
