// The third quiz page: three gods and their descriptions. Opens at its own size, not maximised.

#include "pages/control_rows.h"
#include "pages/page_module.h"

namespace pages {

namespace {

using ui::ControlDef;

// In tab order, the picture last. The descriptions keep their double blanks.
constexpr ControlDef controls[] = {
    label("Label1", "3.Соедините богов и их описание.", {0, 0, 14415, 1695}, 0, mistral(24)),
    label("Label2", "Афина", {0, 1680, 4455, 1095}, 1, mistral(24)),
    label("Aid", "Аид", {0, 2760, 4455, 1335}, 2, mistral(24)),
    label("Afrodita", "Афродита", {0, 4080, 4455, 1335}, 3, mistral(24)),
    label("Afrodita2", "Вечно молодая богиня любви, дочь  Зевса.", {10080, 1680, 4335, 1095}, 4,
          mistral(14.25)),
    label("Label6", "Богиня войны. Дочь Зевса, родившияся в полном вооружении из его головы.",
          {10080, 2760, 4335, 1335}, 5, mistral(14.25)),
    label("Aid2", "Бог подземного мира и  царства мёртвых, брат Зевса.", {10080, 4080, 4335, 1335},
          6, mistral(14.25)),
    label("Nazad", "Назад", {4440, 6120, 5655, 615}, 7, mistral(24)),
    label("End", "Выход", {4440, 7320, 5655, 615}, 8, mistral(24)),
    label("Proverka", "", {4440, 5400, 5655, 735}, 9, mistral(24)),
    label("Label8", "Заново", {4440, 6720, 5655, 615}, 10, mistral(24)),
    label("Label9", "В библиотеку", {4440, 7920, 5655, 855}, 11, mistral(24)),
    picture("Image1", templeRuins, {4440, 1680, 5700, 3705}),
};

// Front to back.
constexpr std::string_view stacking[] = {
    "Label9", "Label8",    "Image1",   "Proverka", "End",    "Nazad",  "Aid2",
    "Label6", "Afrodita2", "Afrodita", "Aid",      "Label2", "Label1",
};

// Opens at its own size, so the client area is what shows the page: the heading reaches 14415 of
// the 14430 width and the lowest label, Label9, ends at 7920 + 855 = 8775 of 9540. The strip left
// below keeps the bottom-right corner bare.
constexpr ui::PageDef definition = {
    .name = "Quorvat3",
    .caption = "Лудрава",
    .back = pageBlue,
    .windowState = ui::WindowState::Normal,
    .clientWidth = 14430,
    .clientHeight = 9540,
    .font = noPageFont,
    .picture = noPagePicture,
    .controls = controls,
    .stacking = stacking,
};

// Names must equal those in controls. No pair stands level: Афина in the top row belongs to the
// middle description. Colours are blue, green, red from the high byte, so 0x00004080 is red 0x80
// with green 0x40.
constexpr quiz::MatchPair pairs[] = {
    {"Label2", "Label6", 0x000000FF},      // Афина, red
    {"Aid", "Aid2", 0x00004080},           // Аид, brown
    {"Afrodita", "Afrodita2", 0x00C0C0FF}, // Афродита, light red
};

// The verdict label starts with an empty caption, the state that start-over brings back.
constexpr quiz::Exercise exercise = {.pairs = pairs, .verdict = "Proverka"};

// Label2 is a hero of the exercise here, while on the second page that name is the start-over
// label; here Label8 has that part.
constexpr Binding bindings[] = {
    {"Nazad", SwitchTo{PageId::Quorvat2}},
    {"End", EndProgram{}},
    {"Label8", StartOver{}},
    {"Label9", SwitchTo{PageId::QuorvatBiblioteka}},
};

} // namespace

// The exercise goes in by address; a page without a quiz, such as the library, passes nullptr.
constexpr PageModule quorvat3 = {definition, &exercise, bindings};

} // namespace pages
