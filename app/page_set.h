#pragma once

#include "pages/page_module.h"
#include "ui/page.h"

#include <array>
#include <functional>
#include <memory>

namespace app {

// The program's four pages, each made from its definition the first time it is shown and kept
// until the program ends. Only the page switch shows and hides them.
class PageSet {
  public:
    // endProgram is what "Выход" and the close box do.
    explicit PageSet(std::function<void()> endProgram);
    ~PageSet();

    // Creates and shows the first quiz page.
    void start();

    // The one instance of a page, created (not shown) on first use.
    ui::Page& page(pages::PageId id);
    // The instance, or nullptr while the page has never been shown.
    ui::Page* existing(pages::PageId id) const;

    // Hides the page of the clicked control, then shows the target.
    void switchPage(pages::PageId from, pages::PageId to);

  private:
    std::unique_ptr<ui::Page> create(pages::PageId id);
    void bind(ui::Page& page, pages::PageId id, const pages::Binding& binding);

    std::function<void()> endProgram_;
    std::array<std::unique_ptr<ui::Page>, std::size(pages::allPages)> pages_;
};

} // namespace app
