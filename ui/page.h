#pragma once

#include "quiz/label.h"
#include "ui/page_def.h"

#include <functional>
#include <memory>
#include <string_view>

class QWidget;

namespace ui {

class PageWindow;

// One page built from its definition: a top-level window with its controls, stacked and
// focus-ordered as the definition gives. Every lookup by name that misses takes the layer's
// failure path.
class Page {
  public:
    explicit Page(const PageDef& def);
    ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    const PageDef& definition() const { return def_; }

    quiz::Label& label(std::string_view name);
    void onClick(std::string_view control, std::function<void()> handler);
    // The close box and every other way the window system closes the window.
    void onClose(std::function<void()> handler);

    // Modeless, no owner. The first show uses the definition's window state; later shows bring
    // the window back with the size, place and state it had when hidden.
    void show();
    void hide();
    bool isVisible() const;

    QWidget* window() const;
    QWidget* control(std::string_view name) const; // nullptr when the page has none such

  private:
    const PageDef& def_;
    std::unique_ptr<PageWindow> window_;
    bool shownBefore_ = false;
};

} // namespace ui
