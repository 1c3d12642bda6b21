/*
 * Turns the tests' page tables into values the tests use directly: controls to click or look at,
 * and the look of each page as a window. The controls are constants found by page and name while
 * compiling, so renaming one in the tables stops the build rather than failing a run. Places stay
 * in twips until Control::rect() rounds them, while look() converts the client size to pixels
 * itself.
 */
#pragma once

// The controls the tests use, by their names in the tests' own page tables, and what each page
// looks like as a window.

#include "screen.h"
#include "tests/support/page_tables.h"

#include <QSize>

namespace e2e {

using Page = tables::Page;

// Both pointers borrow the tables' characters and are read as C strings, so that text must end in
// a null character and outlive every use.
struct PageLook {
    const char* name;
    const char* caption;
    bool maximised;   // how the page opens; the others open at their own client size
    QSize clientSize; // the page's own client size, that of its normal window state
};

inline const PageLook& look(Page page) {
    static const auto lookOf = [](Page p) {
        const tables::PageTable& t = tables::table(p);
        return PageLook{t.name.data(), t.caption.data(), t.maximised,
                        QSize(toPixels(t.clientWidth), toPixels(t.clientHeight))};
    };
    // Filled on the first call and indexed by the enumerator's value, so the entries must stand in
    // the order of Page, counting from 0. A page added to Page needs an entry here, or look()
    // reads past the array.
    static const PageLook looks[] = {lookOf(Page::Quorvat1), lookOf(Page::Quorvat2),
                                     lookOf(Page::Quorvat3), lookOf(Page::Biblioteka)};
    return looks[int(page)];
}

// The control of that name on a page; a name the page lacks does not compile.
constexpr Control on(Page page, std::string_view name) {
    const tables::Control& c = tables::control(tables::table(page), name);
    // An empty view may hold a null pointer, so a control without a caption gets "" and its
    // caption can still be read as a C string.
    return {c.name.data(),
            c.caption.empty() ? "" : c.caption.data(),
            {c.place.left, c.place.top, c.place.width, c.place.height}};
}

// A pair's colour as the tables write it, 0x00BBGGRR, by its source or target label.
constexpr unsigned pairColour(Page page, const Control& label) {
    const tables::PageTable& t = tables::table(page);
    const tables::Pair* pair = tables::pairOf(t, label.name);
    // The return below dereferences pair, so missing() must not come back.
    if (!pair)
        tables::missing(t.name, "such a pair label");
    // Red is the low byte here, so this needs fromBgr() before it is compared with a pixel:
    // 0x000000FF becomes 0xFFFF0000, opaque red.
    return pair->colour;
}

namespace q1 {
inline constexpr Control heading = on(Page::Quorvat1, "Label1");
inline constexpr Control mars = on(Page::Quorvat1, "Label2");
inline constexpr Control diana = on(Page::Quorvat1, "Label3");
inline constexpr Control yupiter = on(Page::Quorvat1, "Label4");
inline constexpr Control artemida = on(Page::Quorvat1, "Label5");
inline constexpr Control zevs = on(Page::Quorvat1, "Label6");
inline constexpr Control ares = on(Page::Quorvat1, "Label7");
inline constexpr Control posejdon = on(Page::Quorvat1, "Label8");
inline constexpr Control neptun = on(Page::Quorvat1, "Label9");
inline constexpr Control kupidon = on(Page::Quorvat1, "Label10");
inline constexpr Control erot = on(Page::Quorvat1, "Label11");
inline constexpr Control ork = on(Page::Quorvat1, "Label12");
inline constexpr Control aid = on(Page::Quorvat1, "Label13");
inline constexpr Control dies = on(Page::Quorvat1, "Label14");
inline constexpr Control gemera = on(Page::Quorvat1, "Label15");
inline constexpr Control fortuna = on(Page::Quorvat1, "Label16");
inline constexpr Control tihe = on(Page::Quorvat1, "Label17");
// The bottom pixel row lies under next, so the tests read this box one row short and expect no
// black line there.
inline constexpr Control verdict = on(Page::Quorvat1, "Label18");
// Holds the focus when the program starts. Tab goes on to startOver and then to exit, an order the
// key tests count on.
inline constexpr Control next = on(Page::Quorvat1, "Command1");
inline constexpr Control startOver = on(Page::Quorvat1, "Command2");
inline constexpr Control exit = on(Page::Quorvat1, "Command3");
inline constexpr Control library = on(Page::Quorvat1, "Command4");
inline constexpr Control image = on(Page::Quorvat1, "Image1");
inline constexpr Control instructions = on(Page::Quorvat1, "Text1");
// Every label of a pair, sources first.
inline constexpr Control pairLabels[] = {mars, diana,   yupiter, neptun,   kupidon, ork,
                                         dies, fortuna, ares,    artemida, zevs,    posejdon,
                                         erot, aid,     gemera,  tihe};
} // namespace q1

namespace q2 {
inline constexpr Control heading = on(Page::Quorvat2, "Label1");
inline constexpr Control back = on(Page::Quorvat2, "Nazad");
inline constexpr Control exit = on(Page::Quorvat2, "Out");
inline constexpr Control egey = on(Page::Quorvat2, "Egey");
inline constexpr Control oddisey = on(Page::Quorvat2, "Oddisey");
inline constexpr Control persey = on(Page::Quorvat2, "Persey");
inline constexpr Control meduza = on(Page::Quorvat2, "Meduza");
inline constexpr Control minotavr = on(Page::Quorvat2, "Minotavr");
inline constexpr Control sicilla = on(Page::Quorvat2, "Sicilla");
inline constexpr Control verdict = on(Page::Quorvat2, "Proverka");
inline constexpr Control forward = on(Page::Quorvat2, "Vpered");
inline constexpr Control startOver = on(Page::Quorvat2, "Label2");
inline constexpr Control library = on(Page::Quorvat2, "Label3");
} // namespace q2

namespace q3 {
// Names repeat between pages: "Label2" is a source here, but mars on the first page and startOver
// on the second. A lookup with the wrong page can therefore compile and give another control.
inline constexpr Control afina = on(Page::Quorvat3, "Label2");
inline constexpr Control aid = on(Page::Quorvat3, "Aid");
inline constexpr Control afrodita = on(Page::Quorvat3, "Afrodita");
inline constexpr Control afroditaText = on(Page::Quorvat3, "Afrodita2");
inline constexpr Control afinaText = on(Page::Quorvat3, "Label6");
inline constexpr Control aidText = on(Page::Quorvat3, "Aid2");
inline constexpr Control back = on(Page::Quorvat3, "Nazad");
inline constexpr Control exit = on(Page::Quorvat3, "End");
inline constexpr Control verdict = on(Page::Quorvat3, "Proverka");
inline constexpr Control startOver = on(Page::Quorvat3, "Label8");
inline constexpr Control library = on(Page::Quorvat3, "Label9");
inline constexpr Control image = on(Page::Quorvat3, "Image1");
} // namespace q3

namespace lib {
inline constexpr Control text = on(Page::Biblioteka, "Label1");
inline constexpr Control toTest = on(Page::Biblioteka, "Command1");
// Lies over toTest where the two overlap, so a click at twip 9240, pixel row (9240 + 7) / 15 =
// 616, ends the program instead of leading to the first page.
inline constexpr Control exit = on(Page::Biblioteka, "Command2");
} // namespace lib

} // namespace e2e
