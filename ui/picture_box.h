#pragma once

#include "ui/page_def.h"

#include <QPixmap>
#include <QWidget>

namespace ui {

// Loads a bitmap from the program's resources; one that does not decode takes the failure path.
QPixmap loadPicture(std::string_view resource);

// A picture control with Stretch on: the bitmap fills the frame, each direction by itself.
class PictureBox final : public QWidget {
    Q_OBJECT
  public:
    PictureBox(const ControlDef& def, QWidget* page);

    const QPixmap& picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap picture_;
};

} // namespace ui
