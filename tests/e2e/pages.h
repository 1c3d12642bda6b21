#pragma once

// The controls the tests use, copied from the rows of the page tables (twips), and what each
// page looks like as a window.

#include "screen.h"

#include <QSize>

namespace e2e {

enum class Page { Quorvat1, Quorvat2, Quorvat3, Biblioteka };

struct PageLook {
    const char* name;
    const char* caption;
    bool maximised;   // how the page opens; the others open at their own client size
    QSize clientSize; // the page's own client size, that of its normal window state
};

inline const PageLook& look(Page page) {
    static const PageLook looks[] = {
        {"Quorvat1", "Лудрава", true, {toPixels(10845), toPixels(9555)}},
        {"Quorvat2", "Лудрава", true, {toPixels(12555), toPixels(9105)}},
        {"Quorvat3", "Лудрава", false, {toPixels(14430), toPixels(9540)}},
        {"QuorvatBiblioteka", "Библиотека", false, {toPixels(13470), toPixels(9720)}},
    };
    return looks[int(page)];
}

namespace q1 {
inline constexpr Control heading{
    "Label1", "1. Соотнесите римских и греческих богов.", {0, 0, 10575, 1575}};
inline constexpr Control mars{"Label2", "Марс", {0, 1560, 2775, 735}};
inline constexpr Control diana{"Label3", "Диана", {0, 2280, 2775, 855}};
inline constexpr Control yupiter{"Label4", "Юпитер", {0, 5520, 2775, 975}};
inline constexpr Control artemida{"Label5", "Артемида", {7560, 1560, 3015, 855}};
inline constexpr Control zevs{"Label6", "Зевс", {7560, 6600, 3015, 855}};
inline constexpr Control ares{"Label7", "Арес", {7560, 4800, 3015, 855}};
inline constexpr Control posejdon{"Label8", "Посейдон", {7560, 7440, 3015, 1215}};
inline constexpr Control neptun{"Label9", "Нептун", {0, 3960, 2775, 855}};
inline constexpr Control kupidon{"Label10", "Купидон", {0, 3120, 2775, 855}};
inline constexpr Control erot{"Label11", "Эрот", {7560, 2400, 3015, 855}};
inline constexpr Control ork{"Label12", "Орк", {0, 4800, 2775, 735}};
inline constexpr Control aid{"Label13", "Аид", {7560, 5640, 3015, 975}};
inline constexpr Control dies{"Label14", "Диес", {0, 6480, 2775, 975}};
inline constexpr Control gemera{"Label15", "Гемера", {7560, 4080, 3015, 735}};
inline constexpr Control fortuna{"Label16", "Фортуна", {0, 7440, 2775, 1215}};
inline constexpr Control tihe{"Label17", "Тихе", {7560, 3240, 3015, 855}};
inline constexpr Control verdict{"Label18", "", {3960, 4920, 2535, 615}};
inline constexpr Control next{"Command1", "Далее", {3960, 5520, 2535, 855}};
inline constexpr Control startOver{"Command2", "Заново", {3960, 6360, 2535, 735}};
inline constexpr Control exit{"Command3", "Выход", {3960, 7080, 2535, 735}};
inline constexpr Control library{"Command4", "В библиотеку", {3960, 7800, 2535, 855}};
inline constexpr Control image{"Image1", "", {2760, 1560, 4860, 3345}};
inline constexpr Control instructions{"Text1", "Инструкция:…", {0, 8640, 10575, 2895}};
// Every label of a pair, sources first.
inline constexpr Control pairLabels[] = {mars, diana,   yupiter, neptun,   kupidon, ork,
                                         dies, fortuna, ares,    artemida, zevs,    posejdon,
                                         erot, aid,     gemera,  tihe};
} // namespace q1

namespace q2 {
inline constexpr Control heading{
    "Label1", "2.Соедините героев мифов и чудовищ из этого мифа", {0, 0, 10695, 1335}};
inline constexpr Control back{"Nazad", "Назад", {2640, 8280, 5775, 855}};
inline constexpr Control exit{"Out", "Выход", {2640, 9120, 5775, 855}};
inline constexpr Control egey{"Egey", "Эгей", {0, 1320, 2655, 1695}};
inline constexpr Control oddisey{"Oddisey", "Одиcсей", {0, 3000, 2655, 1335}};
inline constexpr Control persey{"Persey", "Персей", {0, 4320, 2655, 1335}};
inline constexpr Control meduza{"Meduza", "Медуза", {8400, 1320, 2295, 1215}};
inline constexpr Control minotavr{"Minotavr", "Минотавр", {8400, 2520, 2295, 1455}};
inline constexpr Control sicilla{"Sicilla", "Сцилла", {8400, 3960, 2295, 1695}};
inline constexpr Control verdict{"Proverka", "", {2640, 5640, 5775, 1095}};
inline constexpr Control forward{"Vpered", "Вперёд", {2640, 6720, 5775, 855}};
inline constexpr Control startOver{"Label2", "Заново", {2640, 7560, 5775, 735}};
inline constexpr Control library{"Label3", "В библиотеку", {2640, 9960, 5775, 855}};
} // namespace q2

namespace q3 {
inline constexpr Control afina{"Label2", "Афина", {0, 1680, 4455, 1095}};
inline constexpr Control aid{"Aid", "Аид", {0, 2760, 4455, 1335}};
inline constexpr Control afrodita{"Afrodita", "Афродита", {0, 4080, 4455, 1335}};
inline constexpr Control afroditaText{
    "Afrodita2", "Вечно молодая богиня любви…", {10080, 1680, 4335, 1095}};
inline constexpr Control afinaText{"Label6", "Богиня войны…", {10080, 2760, 4335, 1335}};
inline constexpr Control aidText{"Aid2", "Бог подземного мира…", {10080, 4080, 4335, 1335}};
inline constexpr Control back{"Nazad", "Назад", {4440, 6120, 5655, 615}};
inline constexpr Control exit{"End", "Выход", {4440, 7320, 5655, 615}};
inline constexpr Control verdict{"Proverka", "", {4440, 5400, 5655, 735}};
inline constexpr Control startOver{"Label8", "Заново", {4440, 6720, 5655, 615}};
inline constexpr Control library{"Label9", "В библиотеку", {4440, 7920, 5655, 855}};
inline constexpr Control image{"Image1", "", {4440, 1680, 5700, 3705}};
} // namespace q3

namespace lib {
inline constexpr Control text{"Label1", "Марс и Арес…", {1560, 720, 10695, 7095}};
inline constexpr Control toTest{"Command1", "К тесту", {3840, 8640, 5415, 615}};
inline constexpr Control exit{"Command2", "Выход", {3840, 9240, 5415, 495}};
} // namespace lib

} // namespace e2e
