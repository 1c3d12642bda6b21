#pragma once

#include "ui/page_def.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

namespace ui {

// The top-level window of a page: its caption, its background colour with the page picture
// at the top-left corner, and its controls at their places. Nothing moves with the window.
class PageWindow final : public QWidget {
    Q_OBJECT
  public:
    explicit PageWindow(const PageDef& def);

    void setCloseHandler(std::function<void()> handler) { onClose_ = std::move(handler); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    Colour back_;
    QPixmap picture_;
    std::function<void()> onClose_;
};

} // namespace ui
