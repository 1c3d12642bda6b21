/*
 * Turns short text steps and checks into clicks and comparisons on a Program, with the tables as
 * the expected side. reach() clicks along the path that legsTo() finds in the tables, and run()
 * hands each script entry either to expect() or to clickOn(). expect() returns its finding as
 * text, empty for success, while reach(), clickOn() and run() report through QTest macros. Such a
 * macro leaves just the function it stands in, so a loop that clicks has to ask
 * currentTestFailed() before its next step.
 */
#include "tests/pages/page_fixture.h"

#include <QAbstractButton>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <deque>
#include <optional>

namespace testing {

namespace {

// Pads to eight digits, so 0xFF reads 000000FF and colours line up in messages and snapshots.
QString hex(tables::Colour c) {
    return QString::number(c, 16).toUpper().rightJustified(8, '0');
}

// The view borrows the bytes without copying them, so the array must outlive it; callers therefore
// keep the UTF-8 in a named local.
std::string_view view(const QByteArray& utf8) {
    return {utf8.constData(), std::size_t(utf8.size())};
}

// The switch on the way to a page, and the page it starts from.
struct Leg {
    Page from;
    std::string_view control;
};

// Breadth-first search over the switches, starting at Quorvat1. Pages are taken from the queue in
// order of distance, so the first switch found to a page lies on a shortest way. The result is in
// clicking order, and empty for the start page or one that no switch leads to.
std::vector<Leg> legsTo(Page page) {
    std::optional<Leg> cameBy[tables::pageCount];
    std::deque<Page> open{Page::Quorvat1};
    // The initialiser marks index 0 alone, so the start page must be the enumerator with value 0.
    // Being marked, it never gets a cameBy entry, and that is what ends the walk back below.
    bool seen[tables::pageCount] = {true};
    while (!open.empty()) {
        const Page at = open.front();
        open.pop_front();
        for (const tables::Switch& s : tables::table(at).switches)
            if (!seen[int(s.to)]) {
                // Marked when queued, not when taken out: a later switch to the same page can't
                // overwrite the shorter way, and switches leading back can't loop the search.
                seen[int(s.to)] = true;
                cameBy[int(s.to)] = Leg{at, s.control};
                open.push_back(s.to);
            }
    }
    std::vector<Leg> legs;
    // Walks from the target back to the start, so each leg goes in at the front.
    for (Page p = page; cameBy[int(p)]; p = cameBy[int(p)]->from)
        legs.insert(legs.begin(), *cameBy[int(p)]);
    return legs;
}

} // namespace

pages::PageId idOf(Page page) {
    switch (page) {
    case Page::Quorvat1:
        return pages::PageId::Quorvat1;
    case Page::Quorvat2:
        return pages::PageId::Quorvat2;
    case Page::Quorvat3:
        return pages::PageId::Quorvat3;
    case Page::Biblioteka:
        return pages::PageId::QuorvatBiblioteka;
    }
    // Reached just for a value outside the enumeration; qFatal ends the whole test process, not
    // one test.
    qFatal("no such page");
}

QString nameOf(Page page) {
    return qs(tables::table(page).name);
}

// An unknown name ends the process, so a misspelt page in a script can't pass as a failed check.
const PageTable& tableNamed(const QString& name) {
    for (Page p : tables::allPages)
        if (nameOf(p) == name)
            return tables::table(p);
    qFatal("no page %s", qPrintable(name));
}

const tables::Control& controlNamed(Page page, const QString& name) {
    const QByteArray utf8 = name.toUtf8();
    return tables::control(tables::table(page), view(utf8));
}

void pageRows(bool (*takes)(const PageTable&)) {
    QTest::addColumn<Page>("page");
    for (Page p : tables::allPages)
        if (!takes || takes(tables::table(p)))
            QTest::newRow(qPrintable(nameOf(p))) << p;
}

void controlRows(bool (*takes)(const tables::Control&)) {
    QTest::addColumn<Page>("page");
    QTest::addColumn<QString>("control");
    for (Page p : tables::allPages)
        for (const tables::Control& c : tables::table(p).controls)
            if (!takes || takes(c))
                QTest::newRow(qPrintable(nameOf(p) + " " + qs(c.name))) << p << qs(c.name);
}

// Integer division drops the remainder: a width one twip short of two pixels gives 1. Each field
// is divided by itself, so right and bottom edges follow from the rounded values.
QRect pixels(const tables::Twips& t) {
    const int n = tables::twipsPerPixel;
    return {t.left / n, t.top / n, t.width / n, t.height / n};
}

// Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
QColor shown(tables::Colour c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// The target itself is left out, so the way to the first page is empty.
std::vector<Page> wayTo(Page page) {
    std::vector<Page> way;
    for (const Leg& leg : legsTo(page))
        way.push_back(leg.from);
    return way;
}

void reach(Program& program, Page page) {
    for (const Leg& leg : legsTo(page)) {
        click(program.page(idOf(leg.from)), leg.control);
        if (QTest::currentTestFailed())
            return;
    }
    // Also catches a page without a way to it: no leg is clicked, and the visible page is then not
    // the wanted one.
    QCOMPARE(program.visiblePages(), std::vector<pages::PageId>{idOf(page)});
}

// The pattern is anchored and takes digits alone, so "120,45" is a point, while anything else is
// looked up, first as a name and then as a caption.
void clickOn(ui::Page& page, const PageTable& table, const QString& step) {
    static const QRegularExpression point(QStringLiteral("^(\\d+),(\\d+)$"));
    if (const auto m = point.match(step); m.hasMatch()) {
        clickAt(page, m.captured(1).toInt(), m.captured(2).toInt());
        return;
    }
    const QByteArray utf8 = step.toUtf8();
    const tables::Control* c = tables::find(table, view(utf8));
    if (!c)
        c = tables::captioned(table, view(utf8));
    QVERIFY2(c, qPrintable(qs(table.name) + " has no control named or captioned «" + step + "»"));
    // Clicks by the table's name, since step may have been the caption.
    click(page, c->name);
}

void run(Program& program, const QStringList& script) {
    for (const QString& entry : script) {
        if (entry.startsWith(QLatin1String("=> "))) {
            const QString differs = expect(program, entry.mid(3));
            QVERIFY2(differs.isEmpty(), qPrintable(entry + ": " + differs));
            continue;
        }
        // Just the first blank separates: "Quorvat2 Эгей" splits at 8, and a caption may hold
        // blanks itself. A missing blank (-1) or a leading one (0) fails.
        const qsizetype blank = entry.indexOf(' ');
        QVERIFY2(blank > 0, qPrintable("no page in «" + entry + "»"));
        const PageTable& t = tableNamed(entry.left(blank));
        ui::Page& page = program.page(idOf(t.page));
        QVERIFY2(page.isVisible(), qPrintable(entry + ": " + qs(t.name) + " is not visible"));
        clickOn(page, t, entry.mid(blank + 1));
        if (QTest::currentTestFailed())
            return;
    }
}

// The checks without a page come first, because tableNamed() would end the process on "visible" or
// "ends".
QString expect(Program& program, const QString& check) {
    QStringList words = check.split(' ');
    if (words.size() == 2 && words[0] == QLatin1String("visible")) {
        const std::vector<pages::PageId> wanted{idOf(tableNamed(words[1]).page)};
        if (program.visiblePages() == wanted)
            return {};
        QStringList visible;
        for (pages::PageId id : program.visiblePages())
            visible << qs(pages::module(id).definition.name);
        return "visible: " + visible.join(", ");
    }
    if (words.size() == 2 && words[0] == QLatin1String("ends")) {
        const int ends = words[1].toInt();
        return program.endRequests == ends ? QString()
                                           : QString("%1 end requests").arg(program.endRequests);
    }
    if (words.size() < 2)
        return "no such check";
    const PageTable& t = tableNamed(words.takeFirst());
    const QString what = words.takeFirst();
    ui::Page* page = program.pages.existing(idOf(t.page));
    if (!page)
        return qs(t.name) + " does not exist";
    if (what == QLatin1String("painted")) {
        const QString seen = paintedLabels(*page), wanted = painted(t, words);
        return seen == wanted ? QString() : "painted «" + seen + "», not «" + wanted + "»";
    }
    if (what == QLatin1String("verdict")) {
        if (t.verdict.empty())
            return qs(t.name) + " has no verdict label";
        const QString text = words.join(' ');
        const QString seen = caption(*page, t.verdict);
        if (seen != text)
            return "verdict «" + seen + "»";
        // With no words after "verdict", an empty caption is enough and its colour doesn't matter.
        if (text.isEmpty())
            return {};
        const tables::Colour wanted =
            text == qs(tables::rightText) ? tables::colour::right : tables::colour::wrong;
        const tables::Colour colour = foreColor(*page, t.verdict);
        return colour == wanted ? QString() : "verdict in " + hex(colour);
    }
    if (what == QLatin1String("focus")) {
        const QString seen = focusedName(*page), wanted = words.join(' ');
        return seen == wanted ? QString() : "focus on «" + seen + "»";
    }
    return "no such check";
}

// Parts follow the table's order, not that of labels, so a script may name them in any order.
QString painted(const PageTable& t, const QStringList& labels) {
    QStringList parts;
    for (const tables::Control& c : t.controls)
        if (labels.contains(qs(c.name))) {
            const tables::Pair* pair = tables::pairOf(t, c.name);
            parts << qs(c.name) + "=" + (pair ? hex(pair->colour) : QStringLiteral("?"));
        }
    return parts.join(' ');
}

QString shownText(ui::Page& page, const tables::Control& c) {
    switch (c.kind) {
    case tables::Kind::Label:
        return caption(page, c.name);
    case tables::Kind::PushButton:
        if (auto* button = qobject_cast<QAbstractButton*>(page.control(c.name)))
            return button->text();
        return {};
    case tables::Kind::TextBox:
        // A text box's text is taken from the caption in the page's definition, not from the
        // widget.
        for (const ui::ControlDef& d : page.definition().controls)
            if (d.name == c.name)
                return qs(d.caption);
        return {};
    case tables::Kind::Picture:
        return {};
    }
    return {};
}

// Pages and controls come in table order, so two snapshots can be compared line by line; a page
// that came into being between them shows up as added lines.
QStringList snapshot(Program& program) {
    QStringList lines;
    for (Page p : tables::allPages) {
        const PageTable& t = tables::table(p);
        ui::Page* page = program.pages.existing(idOf(p));
        if (!page)
            continue;
        for (const tables::Control& c : t.controls)
            if (c.kind == tables::Kind::Label)
                lines << QString("%1 %2 «%3» %4 on %5")
                             .arg(qs(t.name), qs(c.name), caption(*page, c.name),
                                  hex(foreColor(*page, c.name)), hex(backColor(*page, c.name)));
        // Where a hidden page keeps its focus is its own affair until it shows again.
        if (page->isVisible())
            lines << qs(t.name) + " visible, focus «" + focusedName(*page) + "»";
    }
    lines << QString("%1 end requests").arg(program.endRequests);
    return lines;
}

// A failed reach() still returns here, so the caller gets a page reference even then and has to
// check currentTestFailed() itself.
ui::Page& PageTestCase::open(Page page) {
    reach(*program, page);
    return program->page(idOf(page));
}

void PageTestCase::init() {
    program = std::make_unique<Program>();
}

// QTest calls this after each function or data row; references from open() must not be kept beyond
// it.
void PageTestCase::cleanup() {
    program.reset();
}

} // namespace testing
