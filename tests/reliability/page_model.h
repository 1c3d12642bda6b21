#pragma once

// An independent model of the program's rules, run over the tests' own page tables as the
// program is meant to behave: which pages exist, which one is visible, the colours of every
// label, the verdict on each quiz page, where the keyboard focus stands and how often the
// program was asked to end. It shares no data with the program's own page definitions.

#include "tests/support/page_tables.h"

#include <array>
#include <string>
#include <vector>

namespace model {

using tables::Colour;
using tables::Page;
using tables::PageTable;
inline constexpr int pageCount = tables::pageCount;

// Width and height in pixels of the area that holds every control, with a margin of bare page.
int extentWidth(const PageTable& t);
int extentHeight(const PageTable& t);

struct PageState {
    bool exists = false;
    std::vector<Colour> back; // per control, by index in the table
    std::vector<Colour> fore;
    std::string verdict;
    int focus = -1; // index into tabOrder, -1 with no focus
};

// What one action does to the program, as the model sees it.
struct State {
    std::array<PageState, pageCount> pages;
    Page visible = Page::Quorvat1;
    int endRequests = 0;

    State(); // the program right after start

    // A left click at a pixel of the visible page; returns the control hit (-1: none).
    int click(int px, int py);
    void tab(bool forward);
    void keyClick();     // Space or Enter: clicks the focused push button
    int focused() const; // the control with the focus on the visible page, -1 for none
    void closeBox();

  private:
    PageState& state(Page page) { return pages[std::size_t(page)]; }
    void create(Page page);
    void perform(int control);
};

} // namespace model
