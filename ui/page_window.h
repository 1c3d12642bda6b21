#pragma once

#include "ui/page_def.h"

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <optional>

namespace ui {

// The top-level window of a page: its caption, its background colour with the page picture
// at the top-left corner, and its controls at their places. Nothing moves with the window.
class PageWindow final : public QWidget {
    Q_OBJECT
  public:
    explicit PageWindow(const PageDef& def);

    void setCloseHandler(std::function<void()> handler) { onClose_ = std::move(handler); }

    // Shows the window again after a hide, as it was hidden: maximised or normal, and with the
    // place and size it last had in the normal state, to which a maximised window restores.
    void showAsHidden();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void rememberNormalPlace();

    quiz::Colour back_;
    QPixmap picture_;
    // The client area in root coordinates while last shown in the normal state, as the window
    // system reported it: where the user or the window system put it.
    std::optional<QRect> normalPlace_;
    std::function<void()> onClose_;
};

} // namespace ui
