/*
 * Plays the rules on plain data, so that the real pages can be compared with the outcome of each
 * action. A mouse click finds its control through the table's geometry, a key click through the
 * focus, and both end in perform, which looks up what the control does on the visible page. A page
 * is created when first shown and then kept, so its colours, verdict and focus survive switching
 * away and back.
 */
#include "tests/reliability/page_model.h"

#include <algorithm>

namespace model {

namespace {

constexpr int margin = 30; // pixels of bare page beyond the controls

std::size_t at(const PageTable& t, std::string_view name) {
    return std::size_t(tables::indexOf(t, name));
}

} // namespace

int extentWidth(const PageTable& t) {
    return tables::extentRight(t) / tables::twipsPerPixel + margin;
}

int extentHeight(const PageTable& t) {
    return tables::extentBottom(t) / tables::twipsPerPixel + margin;
}

State::State() {
    create(Page::Quorvat1);
}

void State::create(Page page) {
    const PageTable& t = tables::table(page);
    PageState& s = state(page);
    s.exists = true;
    s.back.clear();
    s.fore.clear();
    // One entry per control, in table order, so that the index from at serves both vectors.
    for (const tables::Control& c : t.controls) {
        s.back.push_back(tables::startBack(c));
        s.fore.push_back(tables::startFore(c));
    }
    s.verdict.clear();
    s.focus = t.tabOrder.empty() ? -1 : 0;
}

int State::click(int px, int py) {
    const PageTable& t = tables::table(visible);
    const tables::Control* hit =
        tables::frontAt(t, px * tables::twipsPerPixel, py * tables::twipsPerPixel);
    if (!hit)
        return -1;
    if (hit->kind == tables::Kind::PushButton) {
        // A pressed push button takes the focus before its click runs.
        PageState& s = state(visible);
        for (std::size_t i = 0; i < t.tabOrder.size(); ++i)
            if (t.tabOrder[i] == hit->name)
                s.focus = int(i);
    }
    const int index = tables::indexOf(t, hit->name);
    // A hit on any other kind is still returned but performs nothing.
    if (hit->kind == tables::Kind::Label || hit->kind == tables::Kind::PushButton)
        perform(index);
    return index;
}

void State::tab(bool forward) {
    const PageTable& t = tables::table(visible);
    PageState& s = state(visible);
    const int n = int(t.tabOrder.size());
    if (n == 0 || s.focus < 0)
        return;
    // Adding n - 1 steps back without a negative remainder: with three stops, 0 goes to (0 + 2) %
    // 3 = 2, the last.
    s.focus = (s.focus + (forward ? 1 : n - 1)) % n;
}

int State::focused() const {
    const PageTable& t = tables::table(visible);
    const PageState& s = pages[std::size_t(visible)];
    return s.focus < 0 ? -1 : tables::indexOf(t, t.tabOrder[std::size_t(s.focus)]);
}

void State::keyClick() {
    if (const int control = focused(); control >= 0)
        perform(control);
}

void State::closeBox() {
    ++endRequests;
}

void State::perform(int control) {
    const PageTable& t = tables::table(visible);
    PageState& s = state(visible);
    const std::string_view name = t.controls[std::size_t(control)].name;

    if (const tables::Pair* pair = tables::pairOf(t, name)) {
        if (name == pair->source) {
            s.back[at(t, pair->source)] = pair->colour;
            return;
        }
        // A target matches only once its own source carries the pair's colour, so clicking the
        // target first gives the wrong verdict and leaves both labels' back colours alone.
        const bool match = s.back[at(t, pair->source)] == pair->colour;
        if (match)
            s.back[at(t, pair->target)] = pair->colour;
        s.verdict = match ? tables::rightText : tables::wrongText;
        s.fore[at(t, t.verdict)] = match ? tables::colour::right : tables::colour::wrong;
        return;
    }
    if (const tables::Switch* sw = tables::switchOf(t, name)) {
        if (!state(sw->to).exists)
            create(sw->to);
        visible = sw->to;
        return;
    }
    if (name == t.exit) {
        ++endRequests;
        return;
    }
    if (!t.startOver.empty() && name == t.startOver) {
        for (const tables::Pair& pair : t.pairs) {
            s.back[at(t, pair.source)] = tables::colour::buttonFace;
            s.back[at(t, pair.target)] = tables::colour::buttonFace;
        }
        // Only the text goes; the verdict label keeps the text colour of the last answer.
        s.verdict.clear();
    }
}

} // namespace model
