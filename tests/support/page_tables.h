/*
 * Lays out constexpr tables for four pages and checks them for consistency while compiling. Small
 * helpers make the control rows, the rows are gathered in arrays for each page, and each entry of
 * pages looks at those arrays through spans without owning them. The arrays refer to controls by
 * name, so renaming a control means changing its page's stacking, pairs, switches, tab order and
 * special roles too. table() picks an entry by its Page, and the static_asserts at the end run
 * holdsTogether() on each, so a name that matches no control, a fractional pixel or a repeated
 * pair colour stops the build.
 */
#pragma once

// The four pages as the tests expect them, written down on their own: nothing here comes from
// the program's page modules, so that a slip in a caption, a place or a pair there fails a test.
// Places and sizes in twips from the top-left corner of the client area.

#include "tests/support/page_table.h"

namespace tables {

namespace rows {

constexpr Control label(std::string_view name, std::string_view caption, Twips place, int tabIndex,
                        double points = 24) {
    // Only the points are given, so italic and underline keep their default of true. back and fore
    // stay unset, which makes startBack() and startFore() answer buttonFace and buttonText.
    return {.name = name,
            .kind = Kind::Label,
            .caption = caption,
            .place = place,
            .tabIndex = tabIndex,
            .font = {points}};
}

constexpr Control button(std::string_view name, std::string_view caption, Twips place, int tabIndex,
                         double points = 24) {
    // Starts from a finished label row, so a change to the defaults in label() reaches the buttons
    // as well. Only the kind differs.
    Control c = label(name, caption, place, tabIndex, points);
    c.kind = Kind::PushButton;
    return c;
}

// The name is fixed, so a page can hold one such row at most: a second would fail the unique-name
// check. The tab index stays noTabIndex and the font stays at 0 points.
constexpr Control image(Twips place, Picture picture) {
    return {.name = "Image1", .kind = Kind::Picture, .place = place, .picture = picture};
}

// Bitmap sizes are in pixels, while the frames in the rows are in twips. The 300 by 199 bitmap
// would be 4500 by 2985 twips, and its frame on the first page is 4860 by 3345, so size and frame
// must not be taken for each other.
inline constexpr Picture templeRuins = {"temple ruins", 300, 199};
inline constexpr Picture hillTemple = {"hill temple", 300, 214};
inline constexpr Picture libraryMark = {"library mark", 16, 16};

// The first quiz page: eight Roman gods on the left, the Greek ones shuffled on the right.

constexpr Control quorvat1Verdict() {
    // The empty caption is the state before any click. Both colours are set because this label
    // does not keep the button colours that startBack() and startFore() give a plain one.
    Control c = label("Label18", "", {3960, 4920, 2535, 615}, 17);
    c.back = colour::windowBackground;
    c.fore = colour::windowText;
    c.framed = true;
    return c;
}

constexpr Control quorvat1Instructions() {
    Control c = label("Text1",
                      "Инструкция:\r\n"
                      "1. Выбери имя римского бога, кликнув на нем мышью.\r\n"
                      "2. Кликни мышью на соотвествующем имени греческого бога.\r\n",
                      {0, 8640, 10575, 2895}, 18);
    // Changing the kind also changes the start colours: with back and fore unset, a TextBox gets
    // windowBackground and windowText. Being disabled and no push button, it has tab index 18 but
    // no place in quorvat1TabOrder.
    c.kind = Kind::TextBox;
    c.enabled = false;
    return c;
}

// Each row stands at the position equal to its tab index, 0 to 22, and the picture without one
// comes last. Neighbouring frames may share a pixel row: Label2 ends at 1560 + 735 = 2295, while
// Label3 begins at 2280.
inline constexpr Control quorvat1Controls[] = {
    label("Label1", "1. Соотнесите римских и греческих богов.", {0, 0, 10575, 1575}, 0),
    label("Label2", "Марс", {0, 1560, 2775, 735}, 1),
    label("Label3", "Диана", {0, 2280, 2775, 855}, 2),
    label("Label4", "Юпитер", {0, 5520, 2775, 975}, 3),
    label("Label5", "Артемида", {7560, 1560, 3015, 855}, 4),
    label("Label6", "Зевс", {7560, 6600, 3015, 855}, 5),
    label("Label7", "Арес", {7560, 4800, 3015, 855}, 6),
    label("Label8", "Посейдон", {7560, 7440, 3015, 1215}, 7),
    label("Label9", "Нептун", {0, 3960, 2775, 855}, 8),
    label("Label10", "Купидон", {0, 3120, 2775, 855}, 9),
    label("Label11", "Эрот", {7560, 2400, 3015, 855}, 10),
    label("Label12", "Орк", {0, 4800, 2775, 735}, 11),
    label("Label13", "Аид", {7560, 5640, 3015, 975}, 12),
    label("Label14", "Диес", {0, 6480, 2775, 975}, 13),
    label("Label15", "Гемера", {7560, 4080, 3015, 735}, 14),
    label("Label16", "Фортуна", {0, 7440, 2775, 1215}, 15),
    label("Label17", "Тихе", {7560, 3240, 3015, 855}, 16),
    quorvat1Verdict(),
    quorvat1Instructions(),
    button("Command1", "Далее", {3960, 5520, 2535, 855}, 19),
    button("Command2", "Заново", {3960, 6360, 2535, 735}, 20),
    button("Command3", "Выход", {3960, 7080, 2535, 735}, 21),
    button("Command4", "В библиотеку", {3960, 7800, 2535, 855}, 22, 18),
    image({2760, 1560, 4860, 3345}, templeRuins),
};

// The order decides who owns a shared strip, as frontAt() returns the first name whose frame
// contains the point. At (100, 2285) both Label3 and Label2 match, and Label3 wins because it is
// listed earlier.
inline constexpr std::string_view quorvat1Stacking[] = {
    "Command4", "Command3", "Command2", "Command1", "Text1",   "Label18", "Label17", "Label16",
    "Label15",  "Label14",  "Label13",  "Label12",  "Label11", "Label10", "Label9",  "Label8",
    "Label7",   "Label6",   "Label5",   "Label4",   "Label3",  "Label2",  "Label1",  "Image1",
};

// Source is the Roman god, target the Greek one. Colours are 0x00BBGGRR, with blue in the high
// byte: 0x00FF0000 is blue and 0x000000FF is red, the reverse of the usual RGB notation.
inline constexpr Pair quorvat1Pairs[] = {
    {"Label2", "Label7", 0x000000FF},   // Марс – Арес, red
    {"Label3", "Label5", 0x0000FF00},   // Диана – Артемида, green
    {"Label4", "Label6", 0x0000FFFF},   // Юпитер – Зевс, yellow
    {"Label9", "Label8", 0x00FF0000},   // Нептун – Посейдон, blue
    {"Label10", "Label11", 0x00C0C0FF}, // Купидон – Эрот, light red
    {"Label12", "Label13", 0x00004080}, // Орк – Аид, brown
    {"Label14", "Label15", 0x00808080}, // Диес – Гемера, grey
    {"Label16", "Label17", 0x0000C0C0}, // Фортуна – Тихе, olive
};

// Only buttons that lead to another page belong here. Starting over and leaving are named by
// startOver and exit in the page's entry, and acts() looks at all of these places.
inline constexpr Switch quorvat1Switches[] = {
    {"Command1", Page::Quorvat2},
    {"Command4", Page::Biblioteka},
};

// Must name every push button of the page by rising tab index, here 19 to 22.
inline constexpr std::string_view quorvat1TabOrder[] = {"Command1", "Command2", "Command3",
                                                        "Command4"};

// The second quiz page: three heroes and the monster of each one's myth, worked by labels alone.

inline constexpr Control quorvat2Controls[] = {
    label("Nazad", "Назад", {2640, 8280, 5775, 855}, 0),
    label("Out", "Выход", {2640, 9120, 5775, 855}, 1),
    label("Label1", "2.Соедините героев мифов и чудовищ из этого мифа", {0, 0, 10695, 1335}, 2),
    label("Egey", "Эгей", {0, 1320, 2655, 1695}, 3),
    // The fourth letter is the Latin c, the fifth the Cyrillic es.
    label("Oddisey", "Оди\u0063\u0441ей", {0, 3000, 2655, 1335}, 4),
    label("Persey", "Персей", {0, 4320, 2655, 1335}, 5),
    label("Meduza", "Медуза", {8400, 1320, 2295, 1215}, 6),
    label("Minotavr", "Минотавр", {8400, 2520, 2295, 1455}, 7),
    label("Sicilla", "Сцилла", {8400, 3960, 2295, 1695}, 8),
    label("Proverka", "", {2640, 5640, 5775, 1095}, 9),
    label("Vpered", "Вп\u0435р\u0451д", {2640, 6720, 5775, 855}, 10), // with ё
    label("Label2", "Заново", {2640, 7560, 5775, 735}, 11),
    label("Label3", "В библиотеку", {2640, 9960, 5775, 855}, 12),
    image({2640, 1320, 5820, 4290}, hillTemple),
};

// The picture lies behind the labels it touches. Its right edge is 2640 + 5820 = 8460 and Meduza
// starts at 8400, so that strip of four pixels belongs to Meduza.
inline constexpr std::string_view quorvat2Stacking[] = {
    "Label3", "Label2",  "Vpered", "Proverka", "Sicilla", "Minotavr", "Meduza",
    "Persey", "Oddisey", "Egey",   "Label1",   "Image1",  "Out",      "Nazad",
};

// The hero is the source and the monster the target, although pairOf() finds the pair from either
// end.
inline constexpr Pair quorvat2Pairs[] = {
    {"Egey", "Minotavr", 0x00004080},   // brown
    {"Oddisey", "Sicilla", 0x00000080}, // maroon
    {"Persey", "Meduza", 0x000080FF},   // orange
};

inline constexpr Switch quorvat2Switches[] = {
    {"Vpered", Page::Quorvat3},
    {"Nazad", Page::Quorvat1},
    {"Label3", Page::Biblioteka},
};

// The third quiz page: three gods and their descriptions, worked by labels alone.

inline constexpr Control quorvat3Controls[] = {
    label("Label1", "3.Соедините богов и их описание.", {0, 0, 14415, 1695}, 0),
    label("Label2", "Афина", {0, 1680, 4455, 1095}, 1),
    label("Aid", "Аид", {0, 2760, 4455, 1335}, 2),
    label("Afrodita", "Афродита", {0, 4080, 4455, 1335}, 3),
    label("Afrodita2", "Вечно молодая богиня любви, дочь  Зевса.", {10080, 1680, 4335, 1095}, 4,
          14.25),
    label("Label6", "Богиня войны. Дочь Зевса, родившияся в полном вооружении из его головы.",
          {10080, 2760, 4335, 1335}, 5, 14.25),
    label("Aid2", "Бог подземного мира и  царства мёртвых, брат Зевса.", {10080, 4080, 4335, 1335},
          6, 14.25),
    label("Nazad", "Назад", {4440, 6120, 5655, 615}, 7),
    label("End", "Выход", {4440, 7320, 5655, 615}, 8),
    label("Proverka", "", {4440, 5400, 5655, 735}, 9),
    label("Label8", "Заново", {4440, 6720, 5655, 615}, 10),
    label("Label9", "В библиотеку", {4440, 7920, 5655, 855}, 11),
    image({4440, 1680, 5700, 3705}, templeRuins),
};

// Here Image1 comes before the labels of the pairs, unlike on the second page. It reaches to 4440
// + 5700 = 10140 and Afrodita2 starts at 10080, so frontAt() at (10100, 2000) gives Image1. A test
// that clicks a description has to aim right of that strip.
inline constexpr std::string_view quorvat3Stacking[] = {
    "Label9", "Label8",    "Image1",   "Proverka", "End",    "Nazad",  "Aid2",
    "Label6", "Afrodita2", "Afrodita", "Aid",      "Label2", "Label1",
};

// Colours need to differ only within a page, so red, brown and light red can appear here as well
// as on the first page.
inline constexpr Pair quorvat3Pairs[] = {
    {"Label2", "Label6", 0x000000FF},      // Афина, red
    {"Aid", "Aid2", 0x00004080},           // Аид, brown
    {"Afrodita", "Afrodita2", 0x00C0C0FF}, // Афродита, light red
};

inline constexpr Switch quorvat3Switches[] = {
    {"Nazad", Page::Quorvat2},
    {"Label9", Page::Biblioteka},
};

// The library page: the reference text and the way back to the test.

// Twenty pieces after a blank, each followed by a blank (two after the thirteenth), then a
// blank and two empty lines. "Одиcсея" has the Latin c as its fourth letter.
inline constexpr std::string_view referenceText =
    " "
    "Марс и Арес - боги вероломной войны. "
    "Диана и Артемида - богини охоты. "
    "Нептун и Посейдон - боги моря. "
    "Купидон и Эрот - боги любви. "
    "Аид и Орк - боги подземного мира. "
    "Юпитер и Зевс - верховные боги. "
    "Диес и Гемера - богини земледелия. "
    "Фортуна и Тихе - богини удачи. "
    "Эгей - отец Тесея, победившего Минотавра. "
    "Персей победил Медузу Горгону. "
    "Сцилла - чудовище, мимо которого проплывал корабль Оди\u0063\u0441ея при возвращении из "
    "Трои. "
    "Афина - богиня справедливой  войны. "
    "Дочь Зевса, родившияся в полном вооружении из его головы.  "
    "В руке она держала богиню победы Нику. "
    "Афродита - богиня красоты и любви, включавшаяся в число двенадцати великих олимпийских "
    "богов. "
    "Она также богиня плодородия , вечной весны и жизни. "
    "Она — богиня браков и даже родов , а также «детопитательница». "
    "Любовной власти Афродиты подчинялись боги и люди; неподвластны ей были только Афина, "
    "Артемида и Гестия . "
    "Была безжалостна к тем, кто отвергает любовь. "
    "Жена Гефеста или Ареса . "
    "\r\n\r\n";

constexpr Control libraryText() {
    Control c = label("Label1", referenceText, {1560, 720, 10695, 7095}, 0, 21.75);
    // Only the slant is dropped; the underline stays on. The background equals the page's own
    // default colour, so the label does not stand out as a grey block.
    c.font.italic = false;
    c.back = colour::pageBlue;
    return c;
}

inline constexpr Control libraryControls[] = {
    libraryText(),
    button("Command1", "К тесту", {3840, 8640, 5415, 615}, 1, 20.25),
    button("Command2", "Выход", {3840, 9240, 5415, 495}, 2),
};

// The library mark is missing here because it is the page's own picture and not a control, so
// frontAt() never returns it.
inline constexpr std::string_view libraryStacking[] = {"Command2", "Command1", "Label1"};

// The way back leads to the first quiz page, even though all three quiz pages have a switch to the
// library.
inline constexpr Switch librarySwitches[] = {{"Command1", Page::Quorvat1}};

inline constexpr std::string_view libraryTabOrder[] = {"Command1", "Command2"};

// Entries must follow the order of the Page enumerators, since table() uses the enumerator's value
// as the index. Fields left out keep their defaults: pages two and three have no push buttons and
// thus an empty tabOrder, and the library has no pairs, which makes isQuiz() false. The client
// height is not the height of the contents: on the first page Text1 ends at 8640 + 2895 = 11535,
// beyond 9555.
inline constexpr PageTable pages[pageCount] = {
    {.page = Page::Quorvat1,
     .name = "Quorvat1",
     .caption = "Лудрава",
     .maximised = true,
     .clientWidth = 10845,
     .clientHeight = 9555,
     .controls = quorvat1Controls,
     .stacking = quorvat1Stacking,
     .pairs = quorvat1Pairs,
     .verdict = "Label18",
     .startOver = "Command2",
     .switches = quorvat1Switches,
     .exit = "Command3",
     .tabOrder = quorvat1TabOrder},
    {.page = Page::Quorvat2,
     .name = "Quorvat2",
     .caption = "Лудрава",
     .maximised = true,
     .clientWidth = 12555,
     .clientHeight = 9105,
     .controls = quorvat2Controls,
     .stacking = quorvat2Stacking,
     .pairs = quorvat2Pairs,
     .verdict = "Proverka",
     .startOver = "Label2",
     .switches = quorvat2Switches,
     .exit = "Out"},
    {.page = Page::Quorvat3,
     .name = "Quorvat3",
     .caption = "Лудрава",
     .maximised = false,
     .clientWidth = 14430,
     .clientHeight = 9540,
     .controls = quorvat3Controls,
     .stacking = quorvat3Stacking,
     .pairs = quorvat3Pairs,
     .verdict = "Proverka",
     .startOver = "Label8",
     .switches = quorvat3Switches,
     .exit = "End"},
    {.page = Page::Biblioteka,
     .name = "QuorvatBiblioteka",
     .caption = "Библиотека",
     .maximised = false,
     .clientWidth = 13470,
     .clientHeight = 9720,
     .picture = libraryMark,
     .controls = libraryControls,
     .stacking = libraryStacking,
     .switches = librarySwitches,
     .exit = "Command2",
     .tabOrder = libraryTabOrder},
};

} // namespace rows

constexpr const PageTable& table(Page page) {
    // The reference is to static data, so it and the pointers that find() or pairOf() take from it
    // stay valid for the whole run.
    return rows::pages[int(page)];
}

// What holds of every page, so that a slip in the rows above shows at once. (By index, not by
// pointer: the sanitizers' null checks are no constant expressions.)
constexpr bool has(const PageTable& t, std::string_view name, Kind kind) {
    const int i = indexOf(t, name);
    // The test for -1 must come first, as the cast would turn it into a huge index.
    return i >= 0 && t.controls[std::size_t(i)].kind == kind;
}

constexpr bool holdsTogether(const PageTable& t) {
    for (std::size_t i = 0; i < t.controls.size(); ++i) {
        const Control& c = t.controls[i];
        // indexOf() returns the first match, so a second control of the same name gets the earlier
        // position and fails here.
        if (indexOf(t, c.name) != int(i))
            return false; // names are unique
        const Twips& p = c.place;
        if (p.left % twipsPerPixel || p.top % twipsPerPixel || p.width % twipsPerPixel ||
            p.height % twipsPerPixel)
            return false; // whole pixels
        // Counting catches a name listed twice as well as one left out.
        int stacked = 0;
        for (std::string_view s : t.stacking)
            stacked += s == c.name;
        if (stacked != 1)
            return false;
    }
    // Every control was found exactly once above, so equal lengths leave no room for a stacking
    // name that belongs to no control.
    if (t.stacking.size() != t.controls.size())
        return false;
    // The tab order is the push buttons by tab index.
    int last = -1;
    std::size_t buttons = 0;
    for (const Control& c : t.controls)
        buttons += c.kind == Kind::PushButton;
    if (buttons != t.tabOrder.size())
        return false;
    for (std::string_view name : t.tabOrder) {
        // has() must run before control(), which ends in missing() for an unknown name instead of
        // returning. Indexes must rise strictly, so no button appears twice, and with the equal
        // counts above the list covers them all.
        if (!has(t, name, Kind::PushButton) || control(t, name).tabIndex <= last)
            return false;
        last = control(t, name).tabIndex;
    }
    for (std::size_t i = 0; i < t.pairs.size(); ++i) {
        const Pair& p = t.pairs[i];
        if (!has(t, p.source, Kind::Label) || !has(t, p.target, Kind::Label))
            return false;
        // buttonFace is the start background of a plain label, so it cannot serve as the mark of a
        // pair.
        if (p.colour == colour::buttonFace)
            return false;
        // Comparing with the earlier pairs alone is enough to meet every combination once.
        for (std::size_t j = 0; j < i; ++j)
            if (t.pairs[j].colour == p.colour)
                return false;
    }
    // A switch needs an existing control and must lead away from its own page.
    for (const Switch& s : t.switches)
        if (indexOf(t, s.control) < 0 || s.to == t.page)
            return false;
    if (indexOf(t, t.exit) < 0)
        return false;
    // Having pairs and having both a verdict label and a start-over control must go together.
    // Start over is looked up by name alone because it is a push button on the first page and a
    // label on the other two.
    if (isQuiz(t) != (has(t, t.verdict, Kind::Label) && indexOf(t, t.startOver) >= 0))
        return false;
    return true;
}

// A further page needs its own line here, besides its enumerator, its place in allPages, a higher
// pageCount and an entry in pages.
static_assert(holdsTogether(table(Page::Quorvat1)));
static_assert(holdsTogether(table(Page::Quorvat2)));
static_assert(holdsTogether(table(Page::Quorvat3)));
static_assert(holdsTogether(table(Page::Biblioteka)));

} // namespace tables
