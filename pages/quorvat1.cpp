// The first quiz page: eight Roman gods on the left, their Greek counterparts on the right.

#include "pages/control_rows.h"
#include "pages/page_module.h"

namespace pages {

namespace {

using ui::ControlDef;

// The adjacent literals join into one text with a line break after each sentence. textBox() stores
// it in the caption field of Text1.
constexpr std::string_view instructions =
    "Инструкция:\r\n"
    "1. Выбери имя римского бога, кликнув на нем мышью.\r\n"
    "2. Кликни мышью на соотвествующем имени греческого бога.\r\n";

// In tab order, the picture last.
constexpr ControlDef controls[] = {
    label("Label1", "1. Соотнесите римских и греческих богов.", {0, 0, 10575, 1575}, 0,
          mistral(24)),
    label("Label2", "Марс", {0, 1560, 2775, 735}, 1, mistral(24)),
    label("Label3", "Диана", {0, 2280, 2775, 855}, 2, mistral(24)),
    label("Label4", "Юпитер", {0, 5520, 2775, 975}, 3, mistral(24)),
    label("Label5", "Артемида", {7560, 1560, 3015, 855}, 4, mistral(24)),
    label("Label6", "Зевс", {7560, 6600, 3015, 855}, 5, mistral(24)),
    label("Label7", "Арес", {7560, 4800, 3015, 855}, 6, mistral(24)),
    label("Label8", "Посейдон", {7560, 7440, 3015, 1215}, 7, mistral(24)),
    label("Label9", "Нептун", {0, 3960, 2775, 855}, 8, mistral(24)),
    label("Label10", "Купидон", {0, 3120, 2775, 855}, 9, mistral(24)),
    label("Label11", "Эрот", {7560, 2400, 3015, 855}, 10, mistral(24)),
    label("Label12", "Орк", {0, 4800, 2775, 735}, 11, mistral(24)),
    label("Label13", "Аид", {7560, 5640, 3015, 975}, 12, mistral(24)),
    label("Label14", "Диес", {0, 6480, 2775, 975}, 13, mistral(24)),
    label("Label15", "Гемера", {7560, 4080, 3015, 735}, 14, mistral(24)),
    label("Label16", "Фортуна", {0, 7440, 2775, 1215}, 15, mistral(24)),
    label("Label17", "Тихе", {7560, 3240, 3015, 855}, 16, mistral(24)),
    label("Label18", "", {3960, 4920, 2535, 615}, 17, mistral(24))
        .coloured(quiz::colour::windowBackground, quiz::colour::windowText)
        .bordered(ui::BorderStyle::Single, ui::Appearance::Flat),
    textBox("Text1", instructions, {0, 8640, 10575, 2895}, 18, mistral(24)).disabled(),
    button("Command1", "Далее", {3960, 5520, 2535, 855}, 19, mistral(24)),
    button("Command2", "Заново", {3960, 6360, 2535, 735}, 20, mistral(24)),
    button("Command3", "Выход", {3960, 7080, 2535, 735}, 21, mistral(24)),
    button("Command4", "В библиотеку", {3960, 7800, 2535, 855}, 22, mistral(18)),
    picture("Image1", templeRuins, {2760, 1560, 4860, 3345}),
};

// Front to back.
constexpr std::string_view stacking[] = {
    "Command4", "Command3", "Command2", "Command1", "Text1",   "Label18", "Label17", "Label16",
    "Label15",  "Label14",  "Label13",  "Label12",  "Label11", "Label10", "Label9",  "Label8",
    "Label7",   "Label6",   "Label5",   "Label4",   "Label3",  "Label2",  "Label1",  "Image1",
};

// The controls table and the stacking table name the same 24 controls, so keep them in step when
// adding or renaming one. Image1 stands last in the stacking because it runs under its neighbours:
// it spans 2760 to 7620 across, while the left labels end at 2775 and the right ones begin at
// 7560.
constexpr ui::PageDef definition = {
    .name = "Quorvat1",
    .caption = "Лудрава",
    .back = pageBlue,
    .windowState = ui::WindowState::Maximised,
    .clientWidth = 10845,
    .clientHeight = 9555,
    .font =
        {.face = "MS Sans Serif", .points = 24, .weight = 700, .italic = false, .underline = false},
    .picture = noPagePicture,
    .controls = controls,
    .stacking = stacking,
};

// PageSet::create() gives the first label of a row the source click and the second the target
// click, both with the row's colour. Labels 2 to 17 stand in exactly one row each. Pairing comes
// from this table and not from position: Label2 at height 1560 faces Label5 but belongs to Label7
// at 4800. Colours keep red in the lowest byte, so 0x00004080 is red 128, green 64, blue 0.
constexpr quiz::MatchPair pairs[] = {
    {"Label2", "Label7", 0x000000FF},   // Марс – Арес, red
    {"Label3", "Label5", 0x0000FF00},   // Диана – Артемида, green
    {"Label4", "Label6", 0x0000FFFF},   // Юпитер – Зевс, yellow
    {"Label9", "Label8", 0x00FF0000},   // Нептун – Посейдон, blue
    {"Label10", "Label11", 0x00C0C0FF}, // Купидон – Эрот, light red
    {"Label12", "Label13", 0x00004080}, // Орк – Аид, brown
    {"Label14", "Label15", 0x00808080}, // Диес – Гемера, grey
    {"Label16", "Label17", 0x0000C0C0}, // Фортуна – Тихе, olive
};

// Target clicks and the start-over control both work on this one verdict label, so its name must
// match a row of the controls table.
constexpr quiz::Exercise exercise = {.pairs = pairs, .verdict = "Label18"};

// Only the buttons are listed, as the pair labels get their clicks from the pairs table. StartOver
// needs the module's exercise to be set, or building the page ends in ui::fail. Controls are found
// by name at run time, so the compiler does not notice a misspelt one.
constexpr Binding bindings[] = {
    {"Command1", SwitchTo{PageId::Quorvat2}},
    {"Command2", StartOver{}},
    {"Command3", EndProgram{}},
    {"Command4", SwitchTo{PageId::QuorvatBiblioteka}},
};

} // namespace

// A constexpr variable at namespace scope is normally private to its source file; the earlier
// extern declaration in page_module.h is what lets module() link to it. The module refers to the
// definition, exercise and bindings above, which have static storage and so stay valid for the
// whole run.
constexpr PageModule quorvat1 = {definition, &exercise, bindings};

} // namespace pages
