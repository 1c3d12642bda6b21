#include "tests/reliability/page_model.h"

#include <algorithm>
#include <cstring>

namespace model {

namespace {

constexpr int twipsPerPixel = 15;
constexpr int margin = 30; // pixels of bare page beyond the controls

Control label(const char* name, int l, int t, int w, int h) {
    return {name, Kind::Label, l, t, w, h};
}
Control button(const char* name, int l, int t, int w, int h) {
    return {name, Kind::Button, l, t, w, h};
}

PageTable makeQuorvat1() {
    PageTable p;
    p.name = "Quorvat1";
    Control verdict = label("Label18", 3960, 4920, 2535, 615);
    verdict.back = windowBackground;
    verdict.fore = windowText;
    p.controls = {
        label("Label1", 0, 0, 10575, 1575),
        label("Label2", 0, 1560, 2775, 735),
        label("Label3", 0, 2280, 2775, 855),
        label("Label4", 0, 5520, 2775, 975),
        label("Label5", 7560, 1560, 3015, 855),
        label("Label6", 7560, 6600, 3015, 855),
        label("Label7", 7560, 4800, 3015, 855),
        label("Label8", 7560, 7440, 3015, 1215),
        label("Label9", 0, 3960, 2775, 855),
        label("Label10", 0, 3120, 2775, 855),
        label("Label11", 7560, 2400, 3015, 855),
        label("Label12", 0, 4800, 2775, 735),
        label("Label13", 7560, 5640, 3015, 975),
        label("Label14", 0, 6480, 2775, 975),
        label("Label15", 7560, 4080, 3015, 735),
        label("Label16", 0, 7440, 2775, 1215),
        label("Label17", 7560, 3240, 3015, 855),
        verdict,
        {"Text1", Kind::TextBox, 0, 8640, 10575, 2895},
        button("Command1", 3960, 5520, 2535, 855),
        button("Command2", 3960, 6360, 2535, 735),
        button("Command3", 3960, 7080, 2535, 735),
        button("Command4", 3960, 7800, 2535, 855),
        {"Image1", Kind::Picture, 2760, 1560, 4860, 3345},
    };
    p.stacking = {"Command4", "Command3", "Command2", "Command1", "Text1",   "Label18",
                  "Label17",  "Label16",  "Label15",  "Label14",  "Label13", "Label12",
                  "Label11",  "Label10",  "Label9",   "Label8",   "Label7",  "Label6",
                  "Label5",   "Label4",   "Label3",   "Label2",   "Label1",  "Image1"};
    p.pairs = {
        {"Label2", "Label7", 0x000000FF},   {"Label3", "Label5", 0x0000FF00},
        {"Label4", "Label6", 0x0000FFFF},   {"Label9", "Label8", 0x00FF0000},
        {"Label10", "Label11", 0x00C0C0FF}, {"Label12", "Label13", 0x00004080},
        {"Label14", "Label15", 0x00808080}, {"Label16", "Label17", 0x0000C0C0},
    };
    p.switches = {{"Command1", Quorvat2}, {"Command4", QuorvatBiblioteka}};
    p.exit = "Command3";
    p.startOver = "Command2";
    p.verdict = "Label18";
    p.tabOrder = {"Command1", "Command2", "Command3", "Command4"};
    return p;
}

PageTable makeQuorvat2() {
    PageTable p;
    p.name = "Quorvat2";
    p.controls = {
        label("Nazad", 2640, 8280, 5775, 855),    label("Out", 2640, 9120, 5775, 855),
        label("Label1", 0, 0, 10695, 1335),       label("Egey", 0, 1320, 2655, 1695),
        label("Oddisey", 0, 3000, 2655, 1335),    label("Persey", 0, 4320, 2655, 1335),
        label("Meduza", 8400, 1320, 2295, 1215),  label("Minotavr", 8400, 2520, 2295, 1455),
        label("Sicilla", 8400, 3960, 2295, 1695), label("Proverka", 2640, 5640, 5775, 1095),
        label("Vpered", 2640, 6720, 5775, 855),   label("Label2", 2640, 7560, 5775, 735),
        label("Label3", 2640, 9960, 5775, 855),   {"Image1", Kind::Picture, 2640, 1320, 5820, 4290},
    };
    p.stacking = {"Label3", "Label2",  "Vpered", "Proverka", "Sicilla", "Minotavr", "Meduza",
                  "Persey", "Oddisey", "Egey",   "Label1",   "Image1",  "Out",      "Nazad"};
    p.pairs = {
        {"Egey", "Minotavr", 0x00004080},
        {"Oddisey", "Sicilla", 0x00000080},
        {"Persey", "Meduza", 0x000080FF},
    };
    p.switches = {{"Vpered", Quorvat3}, {"Nazad", Quorvat1}, {"Label3", QuorvatBiblioteka}};
    p.exit = "Out";
    p.startOver = "Label2";
    p.verdict = "Proverka";
    return p;
}

PageTable makeQuorvat3() {
    PageTable p;
    p.name = "Quorvat3";
    p.controls = {
        label("Label1", 0, 0, 14415, 1695),
        label("Label2", 0, 1680, 4455, 1095),
        label("Aid", 0, 2760, 4455, 1335),
        label("Afrodita", 0, 4080, 4455, 1335),
        label("Afrodita2", 10080, 1680, 4335, 1095),
        label("Label6", 10080, 2760, 4335, 1335),
        label("Aid2", 10080, 4080, 4335, 1335),
        label("Nazad", 4440, 6120, 5655, 615),
        label("End", 4440, 7320, 5655, 615),
        label("Proverka", 4440, 5400, 5655, 735),
        label("Label8", 4440, 6720, 5655, 615),
        label("Label9", 4440, 7920, 5655, 855),
        {"Image1", Kind::Picture, 4440, 1680, 5700, 3705},
    };
    p.stacking = {"Label9", "Label8",    "Image1",   "Proverka", "End",    "Nazad", "Aid2",
                  "Label6", "Afrodita2", "Afrodita", "Aid",      "Label2", "Label1"};
    p.pairs = {
        {"Label2", "Label6", 0x000000FF},
        {"Aid", "Aid2", 0x00004080},
        {"Afrodita", "Afrodita2", 0x00C0C0FF},
    };
    p.switches = {{"Nazad", Quorvat2}, {"Label9", QuorvatBiblioteka}};
    p.exit = "End";
    p.startOver = "Label8";
    p.verdict = "Proverka";
    return p;
}

PageTable makeLibrary() {
    PageTable p;
    p.name = "QuorvatBiblioteka";
    Control text = label("Label1", 1560, 720, 10695, 7095);
    text.back = 0x00FF8080;
    p.controls = {
        text,
        button("Command1", 3840, 8640, 5415, 615),
        button("Command2", 3840, 9240, 5415, 495),
    };
    p.stacking = {"Command2", "Command1", "Label1"};
    p.switches = {{"Command1", Quorvat1}};
    p.exit = "Command2";
    p.tabOrder = {"Command1", "Command2"};
    return p;
}

bool same(const char* a, const char* b) {
    return a && b && std::strcmp(a, b) == 0;
}

} // namespace

int PageTable::index(const char* control) const {
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (same(controls[i].name, control))
            return int(i);
    return -1;
}

bool PageTable::acts(int control) const {
    const char* name = controls[std::size_t(control)].name;
    for (const Pair& pair : pairs)
        if (same(name, pair.source) || same(name, pair.target))
            return true;
    for (const Switch& sw : switches)
        if (same(name, sw.control))
            return true;
    return same(name, exit) || same(name, startOver);
}

int PageTable::frontAt(int x, int y) const {
    for (const char* name : stacking) {
        const int i = index(name);
        if (controls[std::size_t(i)].contains(x, y))
            return i;
    }
    return -1;
}

int PageTable::extentWidth() const {
    int right = 0;
    for (const Control& c : controls)
        right = std::max(right, c.left + c.width);
    return right / twipsPerPixel + margin;
}

int PageTable::extentHeight() const {
    int bottom = 0;
    for (const Control& c : controls)
        bottom = std::max(bottom, c.top + c.height);
    return bottom / twipsPerPixel + margin;
}

const PageTable& table(Page page) {
    static const std::array<PageTable, pageCount> tables = {makeQuorvat1(), makeQuorvat2(),
                                                            makeQuorvat3(), makeLibrary()};
    return tables[std::size_t(page)];
}

State::State() {
    create(Quorvat1);
}

void State::create(Page page) {
    const PageTable& t = table(page);
    PageState& s = pages[std::size_t(page)];
    s.exists = true;
    s.back.clear();
    s.fore.clear();
    for (const Control& c : t.controls) {
        s.back.push_back(c.back);
        s.fore.push_back(c.fore);
    }
    s.verdict.clear();
    s.focus = t.tabOrder.empty() ? -1 : 0;
}

int State::click(int px, int py) {
    const PageTable& t = table(visible);
    const int hit = t.frontAt(px * twipsPerPixel, py * twipsPerPixel);
    if (hit < 0)
        return hit;
    const Control& c = t.controls[std::size_t(hit)];
    if (c.kind == Kind::Button) {
        // A pressed push button takes the focus before its click runs.
        PageState& s = pages[std::size_t(visible)];
        for (std::size_t i = 0; i < t.tabOrder.size(); ++i)
            if (same(t.tabOrder[i], c.name))
                s.focus = int(i);
    }
    if (c.kind == Kind::Label || c.kind == Kind::Button)
        perform(hit);
    return hit;
}

void State::tab(bool forward) {
    const PageTable& t = table(visible);
    PageState& s = pages[std::size_t(visible)];
    const int n = int(t.tabOrder.size());
    if (n == 0 || s.focus < 0)
        return;
    s.focus = (s.focus + (forward ? 1 : n - 1)) % n;
}

int State::focused() const {
    const PageTable& t = table(visible);
    const PageState& s = pages[std::size_t(visible)];
    return s.focus < 0 ? -1 : t.index(t.tabOrder[std::size_t(s.focus)]);
}

void State::keyClick() {
    if (const int control = focused(); control >= 0)
        perform(control);
}

void State::closeBox() {
    ++endRequests;
}

void State::perform(int control) {
    const PageTable& t = table(visible);
    PageState& s = pages[std::size_t(visible)];
    const char* name = t.controls[std::size_t(control)].name;
    const int verdict = t.verdict ? t.index(t.verdict) : -1;

    for (const Pair& pair : t.pairs) {
        const int source = t.index(pair.source);
        const int target = t.index(pair.target);
        if (same(name, pair.source)) {
            s.back[std::size_t(source)] = pair.colour;
            return;
        }
        if (same(name, pair.target)) {
            const bool match = s.back[std::size_t(source)] == pair.colour;
            if (match)
                s.back[std::size_t(target)] = pair.colour;
            s.verdict = match ? rightText : wrongText;
            s.fore[std::size_t(verdict)] = match ? green : red;
            return;
        }
    }
    for (const Switch& sw : t.switches)
        if (same(name, sw.control)) {
            if (!pages[std::size_t(sw.to)].exists)
                create(sw.to);
            visible = sw.to;
            return;
        }
    if (same(name, t.exit)) {
        ++endRequests;
        return;
    }
    if (same(name, t.startOver)) {
        for (const Pair& pair : t.pairs) {
            s.back[std::size_t(t.index(pair.source))] = buttonFace;
            s.back[std::size_t(t.index(pair.target))] = buttonFace;
        }
        s.verdict.clear();
    }
}

} // namespace model
