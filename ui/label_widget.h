#pragma once

#include "ui/label.h"
#include "ui/page_def.h"

#include <QWidget>

#include <functional>

namespace ui {

// An opaque label: background, caption and text colour as written, an optional single border
// (flat or sunken), never the focus. A left press and release on it is its Click.
class LabelWidget final : public QWidget, public Label {
    Q_OBJECT
  public:
    LabelWidget(const ControlDef& def, QWidget* page);

    Colour backColor() const override { return back_; }
    void setBackColor(Colour value) override;
    void setCaption(std::string_view utf8) override;
    void setForeColor(Colour value) override;
    std::string caption() const override { return caption_; }
    Colour foreColor() const override { return fore_; }

    void setClickHandler(std::function<void()> handler) { onClick_ = std::move(handler); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    std::string caption_;
    QString shown_;
    Colour back_;
    Colour fore_;
    BorderStyle border_;
    Appearance appearance_;
    bool pressed_ = false;
    std::function<void()> onClick_;
};

} // namespace ui
