// The library page: the reference text that gives the answers, and the way back to the test.

#include "pages/control_rows.h"
#include "pages/page_module.h"

namespace pages {

namespace {

using ui::ControlDef;

// Kept to the character: the blanks before commas and full stops, the double blanks, the em
// dash, the guillemets and the Latin c in "Одиcсея". It ends in a blank and two empty lines.
constexpr std::string_view referenceText =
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
    "Сцилла - чудовище, мимо которого проплывал корабль Одиcсея при возвращении из Трои. "
    "Афина - богиня справедливой  войны. "
    "Дочь Зевса, родившияся в полном вооружении из его головы.  "
    "В руке она держала богиню победы Нику. "
    "Афродита - богиня красоты и любви, включавшаяся в число двенадцати великих олимпийских богов. "
    "Она также богиня плодородия , вечной весны и жизни. "
    "Она — богиня браков и даже родов , а также «детопитательница». "
    "Любовной власти Афродиты подчинялись боги и люди; неподвластны ей были только Афина, Артемида "
    "и Гестия . "
    "Была безжалостна к тем, кто отвергает любовь. "
    "Жена Гефеста или Ареса . \r\n\r\n";

constexpr ControlDef controls[] = {
    label("Label1", referenceText, {1560, 720, 10695, 7095}, 0, mistral(21.75, false))
        .coloured(pageBlue),
    button("Command1", "К тесту", {3840, 8640, 5415, 615}, 1, mistral(20.25)),
    button("Command2", "Выход", {3840, 9240, 5415, 495}, 2, mistral(24)),
};

// Front to back.
constexpr std::string_view stacking[] = {"Command2", "Command1", "Label1"};

constexpr ui::PageDef definition = {
    .name = "QuorvatBiblioteka",
    .caption = "Библиотека",
    .back = pageBlue,
    .windowState = ui::WindowState::Normal,
    .clientWidth = 13470,
    .clientHeight = 9720,
    .font = noPageFont,
    .picture = libraryMark,
    .controls = controls,
    .stacking = stacking,
};

constexpr Binding bindings[] = {
    {"Command1", SwitchTo{PageId::Quorvat1}},
    {"Command2", EndProgram{}},
};

} // namespace

constexpr PageModule quorvatBiblioteka = {definition, nullptr, bindings};

} // namespace pages
