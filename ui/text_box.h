#pragma once

#include "ui/page_def.h"

#include <QWidget>

namespace ui {

// A multi-line text box as the pages use it: disabled, so its text shows greyed inside a
// sunken edge and it takes no focus, mouse or keyboard input. Nothing scrolls it.
class TextBox final : public QWidget {
    Q_OBJECT
  public:
    TextBox(const ControlDef& def, QWidget* page);

    QString text() const { return text_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString text_;
    quiz::Colour back_;
};

} // namespace ui
