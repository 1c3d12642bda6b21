// The second quiz page: three heroes and the monster of each hero's myth. Every control that
// acts is a label, so the page is worked with the mouse alone.

#include "pages/control_rows.h"
#include "pages/page_module.h"

namespace pages {

namespace {

using ui::ControlDef;

// In tab order, the picture last. "Одиcсей" has a Latin c as its fourth letter.
constexpr ControlDef controls[] = {
    label("Nazad", "Назад", {2640, 8280, 5775, 855}, 0, mistral(24)),
    label("Out", "Выход", {2640, 9120, 5775, 855}, 1, mistral(24)),
    label("Label1", "2.Соедините героев мифов и чудовищ из этого мифа", {0, 0, 10695, 1335}, 2,
          mistral(24)),
    label("Egey", "Эгей", {0, 1320, 2655, 1695}, 3, mistral(24)),
    label("Oddisey", "Одиcсей", {0, 3000, 2655, 1335}, 4, mistral(24)),
    label("Persey", "Персей", {0, 4320, 2655, 1335}, 5, mistral(24)),
    label("Meduza", "Медуза", {8400, 1320, 2295, 1215}, 6, mistral(24)),
    label("Minotavr", "Минотавр", {8400, 2520, 2295, 1455}, 7, mistral(24)),
    label("Sicilla", "Сцилла", {8400, 3960, 2295, 1695}, 8, mistral(24)),
    label("Proverka", "", {2640, 5640, 5775, 1095}, 9, mistral(24)),
    label("Vpered", "Вперёд", {2640, 6720, 5775, 855}, 10, mistral(24)),
    label("Label2", "Заново", {2640, 7560, 5775, 735}, 11, mistral(24)),
    label("Label3", "В библиотеку", {2640, 9960, 5775, 855}, 12, mistral(24)),
    picture("Image1", hillTemple, {2640, 1320, 5820, 4290}),
};

// Front to back.
constexpr std::string_view stacking[] = {
    "Label3", "Label2",  "Vpered", "Proverka", "Sicilla", "Minotavr", "Meduza",
    "Persey", "Oddisey", "Egey",   "Label1",   "Image1",  "Out",      "Nazad",
};

constexpr ui::PageDef definition = {
    .name = "Quorvat2",
    .caption = "Лудрава",
    .back = pageBlue,
    .windowState = ui::WindowState::Maximised,
    .clientWidth = 12555,
    .clientHeight = 9105,
    .font = noPageFont,
    .picture = noPagePicture,
    .controls = controls,
    .stacking = stacking,
};

constexpr quiz::MatchPair pairs[] = {
    {"Egey", "Minotavr", 0x00004080},   // Эгей – Минотавр, brown
    {"Oddisey", "Sicilla", 0x00000080}, // Одиcсей – Сцилла, maroon
    {"Persey", "Meduza", 0x000080FF},   // Персей – Медуза, orange
};

constexpr quiz::Exercise exercise = {.pairs = pairs, .verdict = "Proverka"};

constexpr Binding bindings[] = {
    {"Nazad", SwitchTo{PageId::Quorvat1}},           {"Out", EndProgram{}},
    {"Vpered", SwitchTo{PageId::Quorvat3}},          {"Label2", StartOver{}},
    {"Label3", SwitchTo{PageId::QuorvatBiblioteka}},
};

} // namespace

constexpr PageModule quorvat2 = {definition, &exercise, bindings};

} // namespace pages
