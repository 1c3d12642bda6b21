#pragma once

// What the tests know of a page, as plain data: its controls with kind, caption, place, tab
// index, font and start colours, the stacking, the pairs, the switches and the exit, the focus
// order and the window. The four pages' tables are in page_tables.h. Plain C++ on purpose: the
// end-to-end suite reads them without the program or Qt Widgets.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string_view>

namespace tables {

// 0x00BBGGRR for a fixed colour, 0x800000nn for the system colour with index nn.
using Colour = std::uint32_t;

namespace colour {
inline constexpr Colour buttonFace = 0x8000000F;
inline constexpr Colour buttonText = 0x80000012;
inline constexpr Colour windowBackground = 0x80000005;
inline constexpr Colour windowText = 0x80000008;
inline constexpr Colour pageBlue = 0x00FF8080; // every page's background
inline constexpr Colour right = 0x0000FF00;    // the text colour of "Верно!"
inline constexpr Colour wrong = 0x000000FF;    // the text colour of "Неверно!"
} // namespace colour

inline constexpr std::string_view rightText = "Верно!";
inline constexpr std::string_view wrongText = "Неверно!";

inline constexpr int twipsPerPixel = 15;

enum class Page { Quorvat1, Quorvat2, Quorvat3, Biblioteka };
inline constexpr int pageCount = 4;
inline constexpr Page allPages[pageCount] = {Page::Quorvat1, Page::Quorvat2, Page::Quorvat3,
                                             Page::Biblioteka};

enum class Kind { Label, PushButton, TextBox, Picture };

// A frame in twips from the top-left corner of the client area.
struct Twips {
    int left = 0, top = 0, width = 0, height = 0;

    constexpr int right() const { return left + width; } // one past the frame
    constexpr int bottom() const { return top + height; }
    constexpr bool contains(int x, int y) const {
        return x >= left && x < right() && y >= top && y < bottom();
    }
};

// Every font of every control is "Mistral" at weight 400.
struct Font {
    double points = 0; // 0: no font (the pictures)
    bool italic = true;
    bool underline = true;
};

// A bitmap, named by what it shows; two controls with the same subject show the same bitmap.
struct Picture {
    std::string_view subject{}; // empty: none
    int width = 0, height = 0;  // pixels
};

inline constexpr int noTabIndex = -1;

struct Control {
    std::string_view name{};
    Kind kind = Kind::Label;
    std::string_view caption{}; // a label's or button's caption, the text box's text
    Twips place{};
    int tabIndex = noTabIndex;
    Font font{};
    std::optional<Colour> back{}; // set only where the control does not keep its kind's default
    std::optional<Colour> fore{};
    bool framed = false; // a one-pixel line round a label
    bool enabled = true;
    Picture picture{}; // picture controls
};

// What a label shows before anything is clicked.
constexpr Colour startBack(const Control& c) {
    return c.back.value_or(c.kind == Kind::TextBox ? colour::windowBackground : colour::buttonFace);
}
constexpr Colour startFore(const Control& c) {
    return c.fore.value_or(c.kind == Kind::TextBox ? colour::windowText : colour::buttonText);
}

struct Pair {
    std::string_view source, target;
    Colour colour;
};

struct Switch {
    std::string_view control;
    Page to;
};

struct PageTable {
    Page page = Page::Quorvat1;
    std::string_view name{};    // the page class
    std::string_view caption{}; // the window's
    Colour back = colour::pageBlue;
    bool maximised = false;                       // how the page opens the first time
    int clientWidth = 0, clientHeight = 0;        // twips, in the normal window state
    Picture picture{};                            // drawn unscaled at the client area's corner
    std::span<const Control> controls{};          // by tab index, the picture last
    std::span<const std::string_view> stacking{}; // front to back
    std::span<const Pair> pairs{};
    std::string_view verdict{};   // quiz pages only
    std::string_view startOver{}; // quiz pages only
    std::span<const Switch> switches{};
    std::string_view exit{};
    std::span<const std::string_view>
        tabOrder{}; // the controls that take the focus, the first first
};

[[noreturn]] inline void missing(std::string_view page, std::string_view what) {
    std::fprintf(stderr, "%.*s has no %.*s\n", int(page.size()), page.data(), int(what.size()),
                 what.data());
    std::abort();
}

constexpr int indexOf(const PageTable& t, std::string_view name) {
    for (std::size_t i = 0; i < t.controls.size(); ++i)
        if (t.controls[i].name == name)
            return int(i);
    return -1;
}

constexpr const Control* find(const PageTable& t, std::string_view name) {
    const int i = indexOf(t, name);
    return i < 0 ? nullptr : &t.controls[std::size_t(i)];
}

// The control of that name; a name the page lacks is no constant expression, or an abort.
constexpr const Control& control(const PageTable& t, std::string_view name) {
    const int i = indexOf(t, name);
    if (i < 0)
        missing(t.name, name);
    return t.controls[std::size_t(i)];
}

// The first control, in table order, with that caption.
constexpr const Control* captioned(const PageTable& t, std::string_view caption) {
    for (const Control& c : t.controls)
        if (c.kind != Kind::Picture && c.caption == caption)
            return &c;
    return nullptr;
}

// The control in front at a point in twips, or nullptr on the bare page.
constexpr const Control* frontAt(const PageTable& t, int x, int y) {
    for (std::string_view name : t.stacking)
        if (const Control* c = find(t, name); c && c->place.contains(x, y))
            return c;
    return nullptr;
}

// The pair a label belongs to, as source or target.
constexpr const Pair* pairOf(const PageTable& t, std::string_view label) {
    for (const Pair& p : t.pairs)
        if (p.source == label || p.target == label)
            return &p;
    return nullptr;
}

constexpr const Switch* switchOf(const PageTable& t, std::string_view control) {
    for (const Switch& s : t.switches)
        if (s.control == control)
            return &s;
    return nullptr;
}

// Whether a click on the control does anything.
constexpr bool acts(const PageTable& t, std::string_view name) {
    return pairOf(t, name) || switchOf(t, name) || name == t.exit ||
           (!t.startOver.empty() && name == t.startOver);
}

constexpr bool isQuiz(const PageTable& t) {
    return !t.pairs.empty();
}

// The lowest edge of any control, in twips.
constexpr int extentBottom(const PageTable& t) {
    int bottom = 0;
    for (const Control& c : t.controls)
        bottom = c.place.bottom() > bottom ? c.place.bottom() : bottom;
    return bottom;
}
constexpr int extentRight(const PageTable& t) {
    int right = 0;
    for (const Control& c : t.controls)
        right = c.place.right() > right ? c.place.right() : right;
    return right;
}

} // namespace tables
