#pragma once

#include "quiz/label.h"
#include "ui/page_def.h"

#include <QWidget>

#include <functional>
#include <string>

namespace ui {

// An opaque label: background, caption and text colour as written, an optional single border
// (flat or sunken), never the focus. A left press and release on it is its Click.
class LabelWidget final : public QWidget, public quiz::Label {
    Q_OBJECT
  public:
    LabelWidget(const ControlDef& def, QWidget* page);

    quiz::Colour backColor() const override { return back_; }
    void setBackColor(quiz::Colour value) override;
    void setCaption(std::string_view utf8) override;
    void setForeColor(quiz::Colour value) override;
    // What the label holds, for whoever has the widget itself.
    std::string caption() const { return caption_; } // UTF-8, exactly as written
    quiz::Colour foreColor() const { return fore_; }

    void setClickHandler(std::function<void()> handler) { onClick_ = std::move(handler); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    std::string caption_;
    QString shown_;
    quiz::Colour back_;
    quiz::Colour fore_;
    BorderStyle border_;
    Appearance appearance_;
    bool pressed_ = false;
    std::function<void()> onClick_;
};

} // namespace ui
