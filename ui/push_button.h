#pragma once

#include "ui/page_def.h"

#include <QPushButton>

namespace ui {

// The system push button. Clicked by the mouse, and by Space or Enter while it has the focus.
class PushButton final : public QPushButton {
    Q_OBJECT
  public:
    PushButton(const ControlDef& def, QWidget* page);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace ui
