#pragma once

// An independent model of the program's rules, written from the page tables as the program is
// meant to behave: which pages exist, which one is visible, the colours of every label, the
// verdict on each quiz page, where the keyboard focus stands and how often the program was
// asked to end. It shares no data with the program's own page definitions.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace model {

using Colour = std::uint32_t;

inline constexpr Colour buttonFace = 0x8000000F;
inline constexpr Colour buttonText = 0x80000012;
inline constexpr Colour windowBackground = 0x80000005;
inline constexpr Colour windowText = 0x80000008;
inline constexpr Colour green = 0x0000FF00;
inline constexpr Colour red = 0x000000FF;
inline constexpr const char* rightText = "Верно!";
inline constexpr const char* wrongText = "Неверно!";

enum Page { Quorvat1, Quorvat2, Quorvat3, QuorvatBiblioteka, pageCount };

enum class Kind { Label, Button, TextBox, Picture };

struct Control {
    const char* name;
    Kind kind;
    int left, top, width, height; // twips
    Colour back = buttonFace;     // labels: the start colours
    Colour fore = buttonText;

    bool contains(int x, int y) const {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
};

struct Pair {
    const char* source;
    const char* target;
    Colour colour;
};

struct Switch {
    const char* control;
    Page to;
};

struct PageTable {
    const char* name;
    std::vector<Control> controls;
    std::vector<const char*> stacking; // front to back
    std::vector<Pair> pairs;
    std::vector<Switch> switches;
    const char* exit;
    const char* startOver = nullptr;   // quiz pages only
    const char* verdict = nullptr;     // quiz pages only
    std::vector<const char*> tabOrder; // the push buttons, by tab index

    int index(const char* control) const; // -1 when the page has none such
    bool acts(int control) const;         // whether a click on it does anything
    // The front control at a point in twips, or -1 on the bare page.
    int frontAt(int x, int y) const;
    // Width and height in pixels of the area that holds every control.
    int extentWidth() const;
    int extentHeight() const;
};

const PageTable& table(Page page);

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
    Page visible = Quorvat1;
    int endRequests = 0;

    State(); // the program right after start

    // A left click at a pixel of the visible page; returns the control hit (-1: none).
    int click(int px, int py);
    void tab(bool forward);
    void keyClick();     // Space or Enter: clicks the focused push button
    int focused() const; // the control with the focus on the visible page, -1 for none
    void closeBox();

  private:
    void create(Page page);
    void perform(int control);
};

} // namespace model
